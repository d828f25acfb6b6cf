#pragma once

#include "game/core/EventObserver.h"

#include <string>
#include <vector>

// The desktop's direct ways into a battle, for people who work on levels and on the look:
// `--level ID` plays that level at once (no launch flow, a fresh player), `--replay FILE`
// plays a recorded battle back on screen, `--speed X` runs the game's clock X times as fast,
// `--levels DIR` reads the levels from a folder holding "levels.json" and "map/" (the test
// fixtures, say) instead of the shipped data, `--lessons` keeps the level's lesson, the level then
// counting as just reached (without it the level is played freely).
class BattleOverEvent;
class BattleStateChangeEvent;
class BattleWaitMoveEvent;
class FightProcessOverEvent;

struct BattleEntryOptions {
    int levelId = 0;
    std::string replayFile;
    std::string levelsFolder;
    float speed = 1.0f;
    // Whether the level's lesson runs (off: the level is played freely).
    bool lessons = false;
    bool help = false;
    std::vector<std::string> errors;

    bool wanted() const { return levelId > 0 || !replayFile.empty(); }
    // Takes the battle options out of argv (the rest goes to the desktop shell).
    static BattleEntryOptions take(int& argc, char** argv);
    static const char* usage();
};

// Lives as long as the program: it ends the program a moment after the battle's result.
class BattleEntry : public Event_NS::EventObserver {
public:
    // Loads the levels, makes the battle and shows its screen; false (with a log line) when
    // there is no such level or recording.
    bool start(const BattleEntryOptions& options);

private:
    void onDecided(BattleOverEvent* event);
    void onOver(FightProcessOverEvent* event);
    void endSoon();
    void onStateChange(BattleStateChangeEvent* event);
    void onWait(BattleWaitMoveEvent* event);
    void skipLesson();

    bool _lessons = false;
    bool _playBack = false;
};
