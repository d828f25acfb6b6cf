#pragma once

// Whole battles on the fixture levels (tests/fixtures/levels), created by
// Battle::createInstance and played by the simulator's greedy bot.

#include "SimBattle.h"
#include "game/battle/flow/FlowEventWatcher.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class Level;

class Scenario : public testing::Test {
protected:
    Scenario();
    ~Scenario() override;

    // A bot battle on the level that records into this test's folder.
    SimBattle::Options options(int levelId, long seed) const;
    std::string replayPath() const { return _dir.path() + "/replay.rep"; }
    static Level& level(int levelId);
    // Every grid of the running battle: key, cell and block stack.
    static std::string boardText();

    testing_support::TempDir _dir;
    FlowEventWatcher watcher;
};
