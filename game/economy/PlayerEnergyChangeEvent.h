#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// Energy goes up or down. Gains may be clamped to the maximum (regeneration) or not (drops);
// a loss never takes energy below 0. The regeneration clock runs exactly while energy differs
// from the maximum afterwards.
class PlayerEnergyChangeEvent : public Event_NS::Event {
public:
    static engine::RefPtr<PlayerEnergyChangeEvent> create(int delta, bool clampToMax);
    PlayerEnergyChangeEvent(int delta, bool clampToMax) : _delta(delta), _clampToMax(clampToMax) {}

    int getDelta() const { return _delta; }
    bool getClampToMax() const { return _clampToMax; }
    void handle() override;

private:
    int _delta;
    bool _clampToMax;
};
