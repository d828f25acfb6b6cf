/*
 * The quick answers of SwapProbe are checked against the full group analysis of Battle, which
 * serves as the reference. For a given board, expectProbeAgreesEverywhere tries the neighbouring
 * swaps and the unswapped starting points, while expectCollectedGroupsAsEveryGridGives compares
 * the collected removable groups. Both run on drawn boards chosen for blocks, holes and special
 * fruits, and then on random full boards from a fixed seed. The reference swaps cells on the live
 * board and puts them back, so the probe and the analysis see the same position.
 */
#include "support/BoardFixture.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BoardScan.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/FruitGroupLine.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/SwapProbe.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using SwapProbeTest = BattleTest;

// Grid positions are stored as floats, while the probe counts in whole columns and rows.
int indexOf(const Grid* grid) {
    return SwapProbe::indexAt(static_cast<int>(grid->getPosition().x),
                              static_cast<int>(grid->getPosition().y));
}

// What the probe stands in for: the full analysis of the grid with the swap made.
bool analysisFindsRemovable(const Battle& battle, Grid* grid1, Grid* grid2, Grid* at,
                            int maxLength) {
    FruitGroupList groups;
    BoardScan::swapCells(grid1, grid2);
    battle.analizeFruitGroup(groups, at, Battle::kAllDirections, maxLength);
    // Undone before either return, so the next comparison starts from the board as drawn. The
    // groups found stay in the local list and can still be asked afterwards.
    BoardScan::swapCells(grid1, grid2);
    for (const RefPtr<FruitGroup>& group : groups) {
        if (group->checkRemovable()) {
            return true;
        }
    }
    return false;
}

// Every neighbouring pair of the board, both grids, against the analysis; the count of swaps
// that line up three, so that a case shows it tried some.
int expectProbeAgreesEverywhere(const Battle& battle, const std::string& name) {
    // Built once for the whole board, which is why the reference has to restore the cells after
    // each trial.
    const SwapProbe probe(battle);
    int lines = 0;
    for (int y = 0; y < BoardSize::kRows; ++y) {
        for (int x = 0; x < BoardSize::kColumns; ++x) {
            Grid* grid = battle.getGridAt(x, y);
            // Looking only right and up visits each neighbouring pair once. Past the edge or at a
            // hole there is no grid, and the pair is skipped.
            for (Grid* other : {battle.getGridAt(x + 1, y), battle.getGridAt(x, y + 1)}) {
                if (!grid || !other) {
                    continue;
                }
                // Checked in one direction only: wherever a combination exists the probe must
                // allow it, but it may also allow pairs that turn out to make none.
                if (battle.analizeIrregularFruitGroup(grid, other)) {
                    EXPECT_TRUE(probe.mayCombine(grid, other)) << name << " at " << at(grid);
                }
                // A swap can complete a line at either of its two grids, so each is tested
                // separately.
                for (Grid* through : {grid, other}) {
                    // The limits cover a line cut off below three, one of exactly three and one as
                    // long as a row.
                    for (int maxLength : {2, 3, BoardSize::kColumns}) {
                        const bool expected =
                            analysisFindsRemovable(battle, grid, other, through, maxLength);
                        // Counted per grid and per limit, so one swap can add several times;
                        // callers only need to know whether the total is above zero.
                        lines += expected;
                        EXPECT_EQ(probe.makesLineThrough(grid, other, through, maxLength), expected)
                            << name << ": swap " << at(grid) << " " << at(other) << " through "
                            << at(through) << " up to " << maxLength;
                        // The query by index takes no length limit, so it is comparable only where
                        // the limit leaves room for three.
                        if (maxLength >= 3) {
                            Grid* partner = through == grid ? other : grid;
                            EXPECT_EQ(probe.swapMakesLineAt(indexOf(through), indexOf(partner)),
                                      expected)
                                << name << ": by index, swap " << at(grid) << " " << at(other)
                                << " through " << at(through);
                        }
                    }
                }
            }
            if (!grid) {
                continue;
            }
            // Lines that exist without a swap, looked for from their first grid towards the right
            // and upwards. This belongs to the grid, not to a pair, so it stands outside the
            // neighbour loop.
            const bool right = battle.analizeFruitGroup(grid, Battle::kRight, 9) != nullptr;
            const bool up = battle.analizeFruitGroup(grid, Battle::kUp, 9) != nullptr;
            EXPECT_EQ(probe.startsLine(x, y, 1, 0), right) << name << " at " << at(grid);
            EXPECT_EQ(probe.startsLine(x, y, 0, 1), up) << name << " at " << at(grid);
        }
    }
    return lines;
}

// The fruits of each group, by grid, in list order.
std::vector<std::vector<std::string>> groupGrids(const FruitGroupList& groups) {
    // The two ways of collecting build separate group objects, so they are compared by
    // coordinates. Order counts, both between groups and within one.
    std::vector<std::vector<std::string>> grids;
    for (const RefPtr<FruitGroup>& group : groups) {
        grids.emplace_back();
        for (const auto& fruit : group->getFruits()) {
            grids.back().push_back(at(fruit->getGrid()));
        }
    }
    return grids;
}

// The board's removable groups as collected with no probe: every grid analysed.
FruitGroupList removableGroupsOfEveryGrid(const Battle& battle) {
    FruitGroupList groups;
    FruitGroupList removable;
    for (int y = 0; y < BoardSize::kRows; ++y) {
        for (int x = 0; x < BoardSize::kColumns; ++x) {
            if (Grid* grid = battle.getGridAt(x, y)) {
                // The same list goes into each call and gathers the groups of the whole board;
                // removable ones are picked out only when it is complete.
                battle.analizeFruitGroup(groups, grid, {Battle::kRight, Battle::kUp},
                                         BoardSize::kColumns);
            }
        }
    }
    for (const RefPtr<FruitGroup>& group : groups) {
        if (group->checkRemovable()) {
            removable.push_back(group);
        }
    }
    return removable;
}

// Collecting the removable groups through the probe's patches finds the same groups, with the
// same fruits in the same order, as analysing every grid; the count of groups found.
size_t expectCollectedGroupsAsEveryGridGives(const Battle& battle, const std::string& name) {
    FruitGroupList collected;
    BoardScan::collectRemovableGroups(battle, collected);
    const auto expected = groupGrids(removableGroupsOfEveryGrid(battle));
    EXPECT_EQ(groupGrids(collected), expected) << name;
    // The count lets a caller make sure that the comparison was not between two empty lists.
    return expected.size();
}

TEST_F(SwapProbeTest, AgreesWithTheGroupAnalysisOnBoardsWithBlocksHolesAndSpecialFruits) {
    const std::vector<std::pair<const char*, Picture>> cases = {
        {"plain lines both ways", {"1 2 1 1 3", "2 1 2 3 1", "1 2 1 1 2", "3 1 3 2 1"}},
        {"vines and ice keep cells joinable; snow and mud hold none",
         {"1 1/c 2 1 1/i1", "2 3 ./s1 2 2", "1 ./m 2 1 1", "3 2 1 3/c 2"}},
        {"holes and empty grids break lines", {"1 1 # 1 1", "2 . 2 2 3", "1 # 1 1 2"}},
        {"special and multicolour fruits", {"1h 1 2 1v 1", "* 2 1 2 *", "1 1a 2 1 1", "2 B 1 1 3"}},
    };
    for (const auto& [name, picture] : cases) {
        makeBoard(picture);
        // A picture in which no swap makes a line would agree trivially, so that counts as a
        // failure.
        EXPECT_GT(expectProbeAgreesEverywhere(*board().battle(), name), 0) << name;
        expectCollectedGroupsAsEveryGridGives(*board().battle(), name);
    }
}

TEST_F(SwapProbeTest, AgreesWithTheGroupAnalysisOnRandomFullBoards) {
    // Few colours make long lines, crossings and lines against the board's edges.
    std::mt19937 random(7);
    // Four of the nine entries are empty, so about four fruits in nine stay plain and the rest get
    // a vine, ice or a special kind.
    const std::vector<std::string> extras = {"", "", "", "", "/c", "/i1", "h", "v", "a"};
    size_t groups = 0;
    for (int round = 0; round < 12; ++round) {
        // The rounds go through 2, 3, 4 and 5 colours, three times each.
        const int colours = 2 + round % 4;
        makeBoard(randomBoardPicture(random, colours, 40, extras));
        expectProbeAgreesEverywhere(*board().battle(), "round " + std::to_string(round));
        groups += expectCollectedGroupsAsEveryGridGives(*board().battle(),
                                                        "round " + std::to_string(round));
    }
    // Checked over the sum of the rounds, since a single board with many colours may hold no
    // group.
    EXPECT_GT(groups, 0u);
}

} // namespace
