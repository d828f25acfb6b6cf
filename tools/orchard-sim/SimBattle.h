#pragma once

#include "game/battle/flow/FlowEventWatcher.h"
#include "game/battle/model/BattleModelTypes.h"

#include <random>
#include <string>

// One headless battle on the frame loop: a bot plays each wait, as the player's controls
// would, until the battle's result is posted. A recording is played back by the battle's own
// replay control; the bot takes over if the recording runs out or does not fit.
class SimBattle {
public:
    enum class Bot { kRandom, kGreedy, kStrong };
    // "random", "greedy" or "strong"; false for any other name.
    static bool botByName(const std::string& name, Bot& bot);
    static const char* botName(Bot bot);
    struct Options {
        int levelId = 10001;
        // The level of the data store (BattleFlow::createInstance), or the level made in code
        // (GeneratedLevelRules) with the numbers below.
        bool generated = false;
        long seed = 1;
        Bot bot = Bot::kGreedy;
        // Record into this file ("" records nothing) or play this recording back.
        std::string recordFile;
        std::string replayFile;
        int moves = 25;
        int targetScore = 30000;
        int colours = 5;
        int maxFrames = 200000;
        // Frame-time seconds the bot takes before each move: headless, a battle settles in a
        // few frames, and a bot moving at once would outrun any time limit.
        float thinkSeconds = 2.0f;
    };
    struct Result {
        int levelId = 0;
        long seed = 0;
        // "won", "lost", "stuck" (no move and no shuffle helps), "no board" (the level's map
        // gives no grid) or "no level".
        std::string result = "stuck";
        int score = 0;
        int stars = 0;
        int movesUsed = 0;
        int waves = 0;
        int shuffles = 0;
        int frames = 0;
        std::string toJson() const;
    };

    explicit SimBattle(Options options);
    // The whole battle: start, run until the result, end.
    Result play();

    // The steps of play(), for callers that act between them (a second chance after a loss).
    // start() is false when there is no level to play.
    bool start();
    // Plays until the next result, a stuck board or the frame budget.
    void runUntilOver();
    Result result() const;
    // Destroys the battle and empties what it filled.
    void end();

private:
    void onWait();
    void takeTurn();
    void playBotMove();
    void touch(Grid* first, Grid* second);
    Battle* startBattle();
    void setReplayMode() const;

    Options _options;
    std::mt19937 _botRandom;
    FlowEventWatcher _watcher;
    bool _turnPending = false;
    int _thinkFrames = 0;
    bool _over = false;
    bool _stuck = false;
    bool _won = false;
    int _waves = 0;
    int _frames = 0;
};
