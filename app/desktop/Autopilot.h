#pragma once

#include "engine/base/Geometry.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// Plays the game through the window's mouse, as a player would: it taps what a lesson waits
// for, taps through the cover and the story, swaps the fruits a lesson shows or the best move
// a simple bot finds, and presses the buttons of the panels. Every touch is a mouse event put
// on the window's event queue, so it takes the same road as a player's. With a folder it
// writes a screenshot whenever the screen changes stage.
class Autopilot {
public:
    struct Options {
        std::string shotsFolder; // Empty: no screenshots.
        float thinkSeconds = 0.5f;
    };
    explicit Autopilot(Options options);
    ~Autopilot();

    // Starts deciding on the engine's scheduler.
    void start();

    static constexpr const char* kTag = "autopilot";

private:
    struct MouseStep {
        int type; // SDL event type.
        engine::Vec2 design;
    };

    void tick(float delta);
    void decide();
    bool tapAwaitedWidget();
    bool swapAwaitedCells();
    bool playBattleMove();
    bool tapStory();
    bool pressPanelButton();
    void noteStage();

    void tap(const engine::Vec2& design);
    void drag(const engine::Vec2& from, const engine::Vec2& to);
    void push(const MouseStep& step);

    Options _options;
    std::deque<MouseStep> _steps;
    float _sinceDecision = 0.0f;
    std::string _stage;
    int _shots = 0;
};
