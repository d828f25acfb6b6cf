/*
 * Plays one swap round by hand, event by event, and checks the board after each fall and the score
 * of the chain. The order matters: each settle must finish before the next scan, and the combo is
 * raised before the second removal.
 */
#include "support/BoardFixture.h"

#include "game/battle/model/BattleComboChangeEvent.h"
#include "game/battle/model/BattleEffectiveExchangeCellEvent.h"
#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/battle/model/BoardScan.h"

#include <gtest/gtest.h>

namespace {

using SwapRound = BattleTest;

// One round as the battle's steps play it: the swap, its groups, the fall and refill, the
// chain reaction with a raised combo, and the combo back to 1 when nothing is left.
TEST_F(SwapRound, ASwapRemovesItsLineAndTheRefillSetsOffAChainAtTwiceTheScore) {
    makeBoard({"G5 G2 G0", "1 2 3", "4 1 1", "3 2 4"});
    // The first three numbers fill the top row after the first fall, the other three fill column 1
    // after the second.
    refills("1 3 4 1 5 0");
    BattleUseExchangeEvent::create(board().grid(0, 2), board().grid(0, 1))->happen();
    FruitGroupList groups = board().groupsAt(0, 2);
    // Either end of the swap may complete a line, so the groups of both are merged. Here only 0,1
    // does: the 1 moving down makes 1 1 1.
    for (const auto& group : board().groupsAt(0, 1)) {
        board().battle()->combineNewRegularGroupIntoGroups(groups, group);
    }
    ASSERT_EQ(groups.size(), 1u);
    BattleEffectiveExchangeCellEvent::create()->happen();
    board().removeGroups(groups);
    ASSERT_TRUE(board().settle());
    EXPECT_BOARD(board(), {"G1 G3 G4", "5 2 0", "4 2 3", "3 2 4"});

    // The fall brought three 2s together in column 1.
    FruitGroupList chain;
    BoardScan::collectRemovableGroups(*board().battle(), chain);
    ASSERT_EQ(chain.size(), 1u);
    BattleComboChangeEvent::create(BattleComboChangeEvent::kRaise)->happen();
    board().removeGroups(chain);
    ASSERT_TRUE(board().settle());
    EXPECT_BOARD(board(), {"G1 G0 G4", "5 5 0", "4 1 3", "3 3 4"});

    FruitGroupList none;
    BoardScan::collectRemovableGroups(*board().battle(), none);
    EXPECT_TRUE(none.empty());
    BattleComboChangeEvent::create(1)->happen();
    // The first line scores 60 at combo 1 and the chain 120 at combo 2, 180 in all.
    EXPECT_EQ(board().battle()->getScore(), 60 + 2 * 60);
    EXPECT_EQ(board().battle()->getMovesUsed(), 1);
    EXPECT_EQ(board().battle()->getCombo(), 1);
    EXPECT_EQ(events.linesStartingWith("score"),
              (std::vector<std::string>{"score 60 0,1", "score 120 1,0"}));
}

} // namespace
