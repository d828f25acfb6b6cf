#pragma once

#include "game/core/EventCenter.h"

// Plays battles of one level on the battle scene by touches on the cell views, the greedy
// move each time, one battle after another: a source of frames in which a cascade plays.
class BattleDriver : public Event_NS::EventObserver {
public:
    explicit BattleDriver(int levelId);
    ~BattleDriver();

    // Runs frames until the views of a cascade animate; false when no battle gets there.
    bool untilCascade();
    // One frame of the game (1/60 s).
    static void frame();

private:
    bool start();
    void stop();
    bool waiting() const;
    bool held() const;
    bool move();

    int _levelId;
    long _seed = 1;
    bool _running = false;
    bool _over = false;
};
