#pragma once

namespace engine {

class TeachWidget;

// What the engine's widgets need from the game's tutorial (the engine cannot name game
// classes). The game hands it to the event dispatcher that delivers the widgets' touches
// (EventDispatcher::setTeachGate); without one every click passes.
class TeachGate {
public:
    virtual ~TeachGate() = default;

    // Whether the widget may deliver the click it is about to deliver. May change the gate's
    // state (the awaited press is consumed), so it is asked once per click.
    virtual bool getTeachEnable(TeachWidget& widget) = 0;
};

} // namespace engine
