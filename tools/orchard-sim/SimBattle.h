#pragma once

#include "game/battle/flow/FlowEventWatcher.h"

#include <random>
#include <string>

// One headless battle on the frame loop: a bot (or a recording) plays each wait, as the
// player's controls would, until the battle's result is posted.
class SimBattle {
public:
    enum class Bot { kRandom, kGreedy };
    struct Options {
        int levelId = 10001;
        long seed = 1;
        Bot bot = Bot::kGreedy;
        // Record into this file ("" records nothing) or play this recording back.
        std::string recordFile;
        std::string replayFile;
        int moves = 25;
        int targetScore = 30000;
        int colours = 5;
        int maxFrames = 200000;
    };
    struct Result {
        int levelId = 0;
        long seed = 0;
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
    Result play();

private:
    void onWait();
    void takeTurn();
    bool playRecordedControl();
    void playBotMove();

    Options _options;
    std::mt19937 _botRandom;
    FlowEventWatcher _watcher;
    bool _turnPending = false;
    bool _over = false;
    bool _stuck = false;
    bool _won = false;
    int _waves = 0;
};
