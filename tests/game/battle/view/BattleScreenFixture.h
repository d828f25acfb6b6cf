#pragma once

// A battle of a fixture level on its real screen (the null renderer unless a test opens a
// window), driven frame by frame, and a bot that plays it through touches on the cell views
// as a finger would.

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "game/battle/flow/FlowEventWatcher.h"

#include <functional>
#include <string>

namespace engine {
class Scene;
}
class BattleScene;
class Grid;

class BattleScreen {
public:
    BattleScreen();
    ~BattleScreen();

    // Makes the battle of the fixture level and runs its screen.
    bool start(int levelId, long seed = 1);
    // Ends the battle and the screen and empties what they filled.
    void end();

    BattleScene* scene() const;
    engine::Vec2 worldPointOf(const Grid* grid) const;
    // A finger down on the grid's cell, dragged by `delta` world units, and lifted.
    void drag(const Grid* grid, const engine::Vec2& delta);
    void touchDown(const engine::Vec2& world);
    void touchMove(const engine::Vec2& world);
    void touchUp(const engine::Vec2& world);

    // True while the battle waits for the player's move with the control open.
    bool isWaitingForPlayer() const;
    // Plays the best move by a drag from the first cell toward the second; false if none.
    bool playBotMove();
    // Frames until the battle waits for the player (or is over); false when it never does.
    bool runUntilWaiting(int maxFrames = 3000);
    // The bot plays until the battle is over; `onSettle` runs at every wait, before the move.
    bool playToEnd(const std::function<void()>& onSettle, int maxMoves = 60);

    bool isOver() const { return _over; }
    bool isWon() const { return _won; }
    int longestHoldFrames() const { return _longestHold; }
    engine::RecordingAudioEngine* audio() const { return _audio; }
    // Every disagreement between the board and its views, one line each ("" when none).
    std::string checkViewsAgreeWithModel() const;

    // One frame, also noting how long the process has been held by views.
    void frame();

private:
    engine::RefPtr<engine::Scene> _scene;
    engine::RecordingAudioEngine* _audio = nullptr;
    FlowEventWatcher _watcher;
    bool _over = false;
    bool _won = false;
    int _holdFrames = 0;
    int _longestHold = 0;
};
