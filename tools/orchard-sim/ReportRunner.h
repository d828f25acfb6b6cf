#pragma once

#include "LevelReport.h"
#include "SimBattle.h"

#include <functional>
#include <string>
#include <vector>

// Plays the report's battles over worker processes (the battle's singletons are one per
// process), every play with its own fixed seed, so a report does not depend on the number of
// workers. Each worker is forked once the levels are loaded and sends its samples back through
// a pipe; the caller sees every finished play (to draw a progress bar).
class ReportRunner {
public:
    struct Job {
        int level = 0; // index into the report's levels
        int bot = 0;   // index into the report's bots
        int levelId = 0;
        SimBattle::Bot kind = SimBattle::Bot::kStrong;
        long seed = 1;
        float thinkSeconds = 0;
    };

    // The seed of play `play` of a level: the same for every bot and every run.
    static long seedOf(int levelId, int play);
    // One play, as a worker runs it.
    static LevelReport::Sample play(const Job& job, int moveLimit);

    // Runs every job on `workers` processes (1: in this process); false when a worker failed.
    static bool run(const std::vector<Job>& jobs, const std::vector<int>& moveLimits, int workers,
                    const std::function<void(const LevelReport::Sample&)>& onSample);
};
