#pragma once

#include "engine/base/RefPtr.h"

namespace engine {

class Node;
class TeachWidget;

// What the engine's widgets need from the game's tutorial, installed by the game (the engine
// cannot name game classes). Without an installed gate every click passes.
class TeachGate {
public:
    virtual ~TeachGate() = default;

    // Whether the widget may deliver the click it is about to deliver. May change the gate's
    // state (the awaited press is consumed), so it is asked once per click.
    virtual bool getTeachEnable(TeachWidget& widget) = 0;
    // A new finger node for showTeachArrow; null when the game has none.
    virtual RefPtr<Node> createArrow() = 0;

    // The installed gate (a back-pointer, not owned) or null.
    static TeachGate* getInstalled();
    // The installer keeps the gate alive and uninstalls it (null) before it goes away.
    static void install(TeachGate* gate);
};

} // namespace engine
