#pragma once

#include "engine/base/Geometry.h"
#include "game/core/EventObserver.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}
class TeachBoardSpace;

// Plays the game through the window's mouse, as a player would: it taps what a lesson waits
// for, taps through the cover and the story, swaps the fruits a lesson shows or the best move
// a simple bot finds, and presses the buttons of the panels. Every touch is a mouse event put
// on the window's event queue, so it takes the same road as a player's. With a folder it
// writes a screenshot whenever the screen changes stage.
class Autopilot : public Event_NS::EventObserver {
public:
    struct Options {
        std::string shotsFolder; // Empty: no screenshots.
        float thinkSeconds = 1.2f;
        // The program ends on the map after this many won battles (-1: never; 0: on the
        // first map).
        int wins = -1;
        // Game time runs this many times faster than the clock.
        float speed = 1.0f;
        // The pilot only advises: each touch it decides on goes to the page that runs the game
        // (the browser build), whose driver makes it with the browser's own mouse, and it
        // decides again once the page has made them all.
        bool advise = false;
        // Once a battle plays freely: open its option bar, pause, go on, pause again and
        // leave the level; on the map press Escape, stay at the quit question, press Escape
        // again and leave the game.
        bool tour = false;
    };
    // `board` (not owned, outlives the pilot) places the battle's grids on the screen.
    Autopilot(Options options, const TeachBoardSpace& board);
    ~Autopilot();

    // Starts deciding on the engine's scheduler.
    void start();

    static constexpr const char* kTag = "autopilot";
    static constexpr float kShotDelay = 0.8f;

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
    bool tapOpenLevel();
    // One step of the tour (see Options::tour); false when it has nothing to do now.
    bool tourStep();
    bool tourInBattle();
    bool tourOnMap();
    void pressEscape();
    void tourTo(int stage, const char* what);
    void noteStage();
    void onMap();

    void tap(const engine::Vec2& design);
    void drag(const engine::Vec2& from, const engine::Vec2& to);
    void push(const MouseStep& step);
    void advise(int type, const engine::Vec2& windowPoint);
    // Whether the page still has advised touches to make.
    static bool adviceWaiting();

    // The battle board while a battle scene is shown, else null.
    const TeachBoardSpace* shownBoard() const;

    Options _options;
    const TeachBoardSpace& _board;
    std::deque<MouseStep> _steps;
    float _sinceDecision = 0.0f;
    std::string _stage;
    // Presses of each button name since the stage began.
    std::map<std::string, int> _presses;
    static constexpr int kPressesPerButton = 4;
    // Decisions spent waiting for each button to answer touches since the stage began.
    std::map<std::string, int> _waits;
    static constexpr int kWaitsPerButton = 5;
    enum TourStage {
        kTourStart,
        kTourBarOpen,
        kTourPauseAsked,
        kTourResumed,
        kTourBarOpenAgain,
        kTourLeaveAsked,
        kTourLeaving,
        kTourQuitAsked,
        kTourStayed,
        kTourQuitAskedAgain,
        kTourDone
    };
    int _tourStage = kTourStart;
    // Decisions spent in the present stage of the tour: it gives up rather than hang.
    int _tourWaits = 0;
    static constexpr int kTourWaitsPerStage = 12;
    int _shots = 0;
    int _wins = 0;
    bool _ending = false;
};
