#include "BattleProcessFixture.h"

#include "game/battle/model/Battle.h"

namespace {

// Row 0 reads 0 0 1 0: swapping (2,0) and (3,0) makes a line of three; the cells above then
// fall into a line of 1s (the first chain wave) and after that into a line of 3s (the second).
const Picture kChainBoard = {
    "2! 4! 2! 5!",
    "5! 3! 3! 2!",
    "3! 1! 1! 4!",
    "0! 0! 1! 0!",
};

} // namespace

TEST_F(BattleProcessTest, SwapWithoutMatchIsSwappedBackUncountedAndWaitsAgain) {
    startBattle(kChainBoard);
    ASSERT_TRUE(runUntilWaiting());
    play();
    swap(0, 3, 0, 2);
    ASSERT_TRUE(runUntilWaiting());
    EXPECT_EQ(board().cells(), BattleBoard::layout(Picture{
                                   "2 4 2 5",
                                   "5 3 3 2",
                                   "3 1 1 4",
                                   "0 0 1 0",
                               }));
    EXPECT_EQ(Battle::getInstance()->getMovesUsed(), 0);
    EXPECT_EQ(Battle::getInstance()->getScore(), 0);
    EXPECT_EQ(currentStep(), "ProcessStepWaitForMove");
}

TEST_F(BattleProcessTest, ChainWavesRaiseTheComboAndTheNextTurnStartsAtOne) {
    startBattle(kChainBoard);
    ASSERT_TRUE(runUntilWaiting());
    play();
    swap(2, 0, 3, 0);
    ASSERT_TRUE(runUntilWaiting(2000));
    EXPECT_EQ(combos, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Battle::getInstance()->getCombo(), 1);
    EXPECT_EQ(Battle::getInstance()->getMovesUsed(), 1);
    EXPECT_EQ(Battle::getInstance()->getScore(), 60 * 1 + 60 * 2 + 60 * 3);
}
