#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class BattleScene;
class Gate;

// The rings of a portal gate for the whole battle: a particle glow and three rings that grow
// and fade one second apart, on the board half a row beside the gate's grid (above an exit,
// below an entrance). Each portal has its colour, the same at its entrance and its exit.
class GatewayEffect : public engine::Ref {
public:
    static constexpr const char* kRing = "images/gateway.png";
    static constexpr int kRingRepeats = 1000;
    void play(BattleScene& scene);

protected:
    GatewayEffect(Gate* gate, float rowOffset);

private:
    engine::RefPtr<Gate> _gate;
    float _rowOffset;
};

class GatewayEnterEffect : public GatewayEffect {
public:
    explicit GatewayEnterEffect(Gate* gate) : GatewayEffect(gate, -0.5f) {}
};

class GatewayExitEffect : public GatewayEffect {
public:
    explicit GatewayExitEffect(Gate* gate) : GatewayEffect(gate, 0.5f) {}
};
