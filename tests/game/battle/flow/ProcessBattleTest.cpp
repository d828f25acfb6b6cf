/*
 * Plays whole battles on fixed pictures and checks the turns, the chains, the hints, the items and
 * the way a level ends. A test goes from the opening to the first wait, switches to playing, makes
 * a move and runs frames until the next wait or a result. What it checks is partly the board and
 * partly the lists the fixture fills from events. The pictures have no source of new fruits, so
 * removed cells stay empty and the outcome can be worked out by hand.
 */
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
    // Swaps the 2 in the top left corner with the 5 below it, which makes no line, so the process
    // has to put both back.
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
    // After the three 0s go, row 0 reads 3 1 1 1; after the 1s go, it reads 3 3 3 4. That makes
    // three waves with combos 1, 2 and 3, worth 60, 120 and 180.
    EXPECT_EQ(combos, (std::vector<int>{1, 2, 3}));
    // The combo is back at 1 by the time the battle waits again, ready for the next turn.
    EXPECT_EQ(Battle::getInstance()->getCombo(), 1);
    EXPECT_EQ(Battle::getInstance()->getMovesUsed(), 1);
    EXPECT_EQ(Battle::getInstance()->getScore(), 60 * 1 + 60 * 2 + 60 * 3);
}

#include "game/battle/flow/BattleAlertMoveableFruitEvent.h"
#include "game/battle/model/BattleConvertRemainderStepEvent.h"
#include "game/battle/model/BattleNoMoveableCellEvent.h"
#include "game/battle/model/BattleTImeOverEvent.h"
#include "game/battle/model/BattleUseFreeHandEvent.h"
#include "game/battle/model/BattleUsePineappleEvent.h"
#include "game/battle/model/BattleUseScoopEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "support/TestSupport.h"

namespace {

// Stops at the first fruit found; a board whose grids hold none gives false. Tests turn the answer
// round to ask whether the board is clear.
bool boardHoldsFruit() {
    Battle* battle = Battle::getInstance();
    for (int key : battle->getGridKeys()) {
        if (battle->getGridByKey(key)->getFruit()) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(BattleProcessTest, DeadBoardIsReportedOnceHoweverManyShufflesFollow) {
    int reports = 0;
    // Watched before the battle starts, because the report comes during the opening. The six
    // fruits all differ in colour, so no swap can line up three.
    watcher.watch<BattleNoMoveableCellEvent>([&](BattleNoMoveableCellEvent*) { ++reports; });
    // The map placed every fruit, so the opening shuffles cannot change anything.
    startBattle({"0! 1! 2!", "3! 4! 5!"});
    ASSERT_TRUE(runUntilWaiting()) << "the shuffles of a board that never gets a move must end";
    EXPECT_EQ(reports, 1);
}

TEST_F(BattleProcessTest, DeadBoardOfAClearTheBoardLevelEndsItInsteadOfShuffling) {
    rules->limitType = LevelLimit::kRemoveAll;
    rules->targetType = LevelTarget::kRemoveAll;
    rules->targetComplete = [] { return !boardHoldsFruit(); };
    // Lets the dead board use up the limit, so the process finds the level over where it would
    // otherwise go on shuffling.
    watcher.watch<BattleNoMoveableCellEvent>(
        [this](BattleNoMoveableCellEvent*) { rules->outOfLimit = true; });
    startBattle({"0! 1! 2!", "3! 4! 5!"});
    testing_support::runFrames(20);
    EXPECT_EQ(results, (std::vector<std::string>{"lost"}));
    // The level ends during the opening, so the battle never gets as far as a wait.
    EXPECT_EQ(waits, 0);
}

TEST_F(BattleProcessTest, ClearedBoardWinsAClearTheBoardLevelWithoutHarvest) {
    rules->limitType = LevelLimit::kRemoveAll;
    rules->targetType = LevelTarget::kRemoveAll;
    rules->targetComplete = [] { return !boardHoldsFruit(); };
    startBattle({"1! 1! 0!", "0! 0! 1!"});
    ASSERT_TRUE(runUntilWaiting());
    play();
    // Swaps the 1 and the 0 in the last column, which leaves three 0s below and three 1s above:
    // both rows go and the board is empty.
    swap(2, 0, 2, 1);
    testing_support::runFrames(60);
    EXPECT_EQ(results, (std::vector<std::string>{"won"}));
    // The exact list shows that no harvest state came between playing and winning.
    EXPECT_EQ(states, (std::vector<int>{ProcessBattle::kPlaying, ProcessBattle::kWon}));
}

TEST_F(BattleProcessTest, HintComesAfterTenIdleSecondsOfPlayOnly) {
    std::vector<size_t> hints;
    watcher.watch<BattleAlertMoveableFruitEvent>(
        [&](BattleAlertMoveableFruitEvent* e) { hints.push_back(e->getMoveableFruits().size()); });
    startBattle(kChainBoard);
    ASSERT_TRUE(runUntilWaiting());
    // Longer than the 10 s of the hint, so the timer has come round once, at a time when the
    // battle was not yet being played.
    testing_support::runFor(12.0f);
    EXPECT_TRUE(hints.empty()) << "no hint before the battle has started";
    play();
    // The timer counts from the start of the wait and play() does not restart it: this reaches
    // 19.5 s, just short of the second round at 20 s.
    testing_support::runFor(7.5f);
    EXPECT_TRUE(hints.empty()) << "the timer of the wait has not come round again";
    testing_support::runFor(1.0f);
    // One hint, naming three fruits.
    EXPECT_EQ(hints, (std::vector<size_t>{3}));
    testing_support::runFor(10.0f);
    EXPECT_EQ(hints, (std::vector<size_t>{3, 3})) << "the hint repeats every 10 seconds";
}

TEST_F(BattleProcessTest, ClearTheBoardLevelGivesNoHints) {
    rules->targetType = LevelTarget::kRemoveAll;
    int hints = 0;
    watcher.watch<BattleAlertMoveableFruitEvent>([&](BattleAlertMoveableFruitEvent*) { ++hints; });
    startBattle(kChainBoard);
    ASSERT_TRUE(runUntilWaiting());
    play();
    // Long enough for the timer to come round twice, at 10 s and at 20 s.
    testing_support::runFor(25.0f);
    EXPECT_EQ(hints, 0);
}

TEST_F(BattleProcessTest, ScoopRefillsWithoutCountingAMoveOrTurningTheObstacles) {
    startBattle(kChainBoard);
    ASSERT_TRUE(runUntilWaiting());
    play();
    // Takes the 0 at (1,0). The 1, 3 and 4 above it each drop by one, and the top of that column
    // stays empty.
    BattleUseScoopEvent::create(board().fruit(1, 0))->happen();
    ASSERT_TRUE(runUntilWaiting());
    EXPECT_EQ(board().cells(), BattleBoard::layout(Picture{
                                   "2 . 2 5",
                                   "5 4 3 2",
                                   "3 3 1 4",
                                   "0 1 1 0",
                               }));
    EXPECT_EQ(Battle::getInstance()->getMovesUsed(), 0);
}

TEST_F(BattleProcessTest, FreeHandSwapStaysWithoutMatchAndIsNotCounted) {
    startBattle(kChainBoard);
    ASSERT_TRUE(runUntilWaiting());
    play();
    // Exchanges two opposite corners, the 2 and the 0. No line comes of it, yet unlike a plain
    // swap it is not put back.
    BattleUseFreeHandEvent::create(board().fruit(0, 3), board().fruit(3, 0))->happen();
    ASSERT_TRUE(runUntilWaiting());
    EXPECT_EQ(board().fruit(0, 3)->getColor(), 0);
    EXPECT_EQ(board().fruit(3, 0)->getColor(), 2);
    EXPECT_EQ(Battle::getInstance()->getMovesUsed(), 0);
}

TEST_F(BattleProcessTest, PineappleKeepsTheWaitAndTheNextSwapGoesOn) {
    startBattle(kChainBoard);
    ASSERT_TRUE(runUntilWaiting());
    play();
    BattleUsePineappleEvent::create(board().fruit(3, 3))->happen();
    testing_support::runFrames(60);
    // The one wait is that of the opening; a second would mean the item had started a turn.
    EXPECT_EQ(waits, 1) << "the pineapple does not end the wait";
    EXPECT_EQ(currentStep(), "ProcessStepWaitForMove");
    // The new multi-colour fruit is used with its neighbour like any other move, and this time the
    // move is counted.
    swap(3, 3, 2, 3);
    ASSERT_TRUE(runUntilWaiting(2000));
    EXPECT_EQ(Battle::getInstance()->getMovesUsed(), 1);
}

TEST_F(BattleProcessTest, WonRemovalLevelTurnsRemainingMovesIntoLineFruitsAPart) {
    rules->targetType = LevelTarget::kRemove;
    rules->moveLimit = 4;
    // Completes the target with the first move, which leaves 3 of the 4 moves to be converted.
    rules->targetComplete = [] { return Battle::getInstance()->getMovesUsed() >= 1; };
    std::vector<int> convertFrames;
    int frame = 0;
    // Stores the number of the frame being run; the counter goes up after the frame, so the
    // differences between entries are frames between conversions.
    watcher.watch<BattleConvertRemainderStepEvent>(
        [&](BattleConvertRemainderStepEvent*) { convertFrames.push_back(frame); });
    startBattle(kChainBoard);
    ASSERT_TRUE(runUntilWaiting());
    play();
    swap(2, 0, 3, 0);
    for (; frame < 600 && results.empty(); ++frame) {
        testing_support::runFrames(1);
    }
    EXPECT_EQ(results, (std::vector<std::string>{"won"}));
    ASSERT_EQ(convertFrames.size(), 3u);
    EXPECT_EQ(convertFrames[1] - convertFrames[0], 9) << "0.15 s apart at 60 frames a second";
    EXPECT_EQ(convertFrames[2] - convertFrames[1], 9);
    // One move by the player and three by the conversions, each of which counts as a move.
    EXPECT_EQ(Battle::getInstance()->getMovesUsed(), 4) << "the moves count down to 0";
    EXPECT_EQ(states.front(), ProcessBattle::kPlaying);
    EXPECT_EQ(states[1], ProcessBattle::kHarvest);
    EXPECT_EQ(states.back(), ProcessBattle::kWon);
}

TEST_F(BattleProcessTest, ScoreLevelPlaysOnToItsLimitAndIsWonByScore) {
    // A single line of three scores 60, so the first move already reaches the target and the level
    // has to go on regardless.
    rules->targetScore = 60;
    rules->moveLimit = 2;
    startBattle(
        {"0! 1! 0! 1! 0!", "1! 0! 1! 0! 1!", "0! 1! 0! 1! 0!", "1! 0! 1! 0! 1!", "0! 1! 0! 1! 0!"});
    ASSERT_TRUE(runUntilWaiting());
    play();
    // The chequered board offers such moves: swapping (1,0) with the grid above it gives three 0s
    // in row 0 and three 1s in row 1.
    ASSERT_TRUE(swapAnyMove());
    ASSERT_TRUE(runUntilWaiting(2000)) << "a reached score does not end the level";
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(swapAnyMove());
    // The second move reaches the limit of 2, and it is there that the score decides the result.
    testing_support::runFrames(600);
    EXPECT_EQ(Battle::getInstance()->getMovesUsed(), 2);
    EXPECT_EQ(results, (std::vector<std::string>{"won"}));
}

TEST_F(BattleProcessTest, TimeOverDuringChainsGoesToTheLimitCheckAndLoses) {
    rules->limitType = LevelLimit::kTime;
    startBattle(kChainBoard);
    ASSERT_TRUE(runUntilWaiting());
    play();
    swap(2, 0, 3, 0);
    // A few frames only, so the chain set off by the swap is still running when time runs out.
    testing_support::runFrames(4);
    // Set before the event, so that the limit check it leads to finds the limit reached. The
    // target score is far away, which makes this a loss.
    rules->outOfLimit = true;
    BattleTImeOverEvent::create()->happen();
    testing_support::runFrames(120);
    EXPECT_EQ(results, (std::vector<std::string>{"lost"}));
    EXPECT_EQ(states.back(), ProcessBattle::kLost);
    EXPECT_EQ(currentStep(), "ProcessStepLevelLimitOverHandle");
}

TEST_F(BattleProcessTest, LateTimeOverDoesNotTurnAWonLevelIntoALoss) {
    rules->limitType = LevelLimit::kTime;
    rules->targetType = LevelTarget::kRemove;
    rules->targetComplete = [] { return Battle::getInstance()->getMovesUsed() >= 1; };
    startBattle(kChainBoard);
    ASSERT_TRUE(runUntilWaiting());
    // Also puts the first entry into `states`, which the loop below reads with back().
    play();
    swap(2, 0, 3, 0);
    // Bounded, so a harvest that never comes fails the test instead of hanging the suite.
    for (int frame = 0; frame < 6000 && states.back() != ProcessBattle::kHarvest &&
                        Battle::getInstance()->getMovesUsed() < 9;
         ++frame) {
        testing_support::runFrames(1);
    }
    ASSERT_TRUE(states.back() == ProcessBattle::kHarvest ||
                Battle::getInstance()->getMovesUsed() >= 9);
    // The target was met by the swap, so the time running out now comes after the level has been
    // decided; the list must hold one "won" and nothing else.
    rules->outOfLimit = true;
    BattleTImeOverEvent::create()->happen();
    testing_support::runFrames(600);
    EXPECT_EQ(results, (std::vector<std::string>{"won"}));
}

#include "game/battle/flow/ProcessStepRerangeFruits.h"
#include "game/battle/model/BoardScan.h"

TEST_F(BattleProcessTest, OpeningShuffleKeepsMapPlacedFruitsAndLeavesNoLine) {
    startBattle({
        "0 0 1 1 2",
        "0 0 1 1 2",
        "2! 3 3 4 4",
        "2! 3 3 4 4",
        "5! 5 0 1 2",
    });
    ASSERT_TRUE(runUntilWaiting());
    // The three marked cells stand in the first column: the 5 in the bottom row and the two 2s
    // above it. The others are free to move, so their colours are not checked one by one.
    EXPECT_EQ(board().fruit(0, 0)->getColor(), 5);
    EXPECT_EQ(board().fruit(0, 1)->getColor(), 2);
    EXPECT_EQ(board().fruit(0, 2)->getColor(), 2);
    FruitGroupList lines;
    // Searches the board as it stands at the first wait for groups that could be removed; the
    // shuffle must leave none.
    BoardScan::collectRemovableGroups(*Battle::getInstance(), lines);
    EXPECT_TRUE(lines.empty()) << board().cells();
}

TEST_F(BattleProcessTest, ShuffleWithoutAnyLayoutGivesUpAfterItsRestartsAndPlaysOn) {
    // Opened before the battle starts, because the shuffle writes its line during the opening.
    testing_support::LogCapture log;
    // With six fruits of one colour every layout has a line, so no attempt can succeed.
    startBattle({"0 0 0", "0 0 0"});
    ASSERT_TRUE(runUntilWaiting());
    auto* shuffle = process()->getStep<ProcessStepRerangeFruits>();
    EXPECT_TRUE(shuffle->getLastGaveUp());
    // The first attempt plus every restart allowed.
    EXPECT_EQ(shuffle->getLastAttemptCount(), ProcessStepRerangeFruits::kMaxRestarts + 1);
    EXPECT_TRUE(log.contains("Battle", "shuffle found no layout"));
    EXPECT_EQ(board().cells(), BattleBoard::layout(Picture{"0 0 0", "0 0 0"}))
        << "every fruit is still on the board";
}

#include "game/battle/model/BattleFruitConvertByPineappleEvent.h"

// A multi-colour fruit swapped with a line fruit turns every fruit of the line's colour into
// a line fruit, one after another; the turn must not end before the last of them has landed
// and gone off, or it lands on an idle board (and on whatever fell onto its grid meanwhile).
TEST_F(BattleProcessTest, MultiColourWithALineWaitsForEveryConversionBeforeTheNextMove) {
    int conversions = 0;
    std::vector<std::string> stepsAtConversion;
    watcher.watch<BattleFruitConvertByPineappleEvent>([&](BattleFruitConvertByPineappleEvent*) {
        ++conversions;
        // Notes the step running when the conversion happens, as by the end of the test the
        // process has moved on.
        stepsAtConversion.push_back(currentStep());
    });
    startBattle({"4! 3! 4!", "3! 5! 2!", "5! *! 2v!"});
    ASSERT_TRUE(runUntilWaiting());
    play();
    swap(1, 0, 2, 0);
    ASSERT_TRUE(runUntilWaiting(3000));
    // Runs another 3 s past the wait, so a conversion that came too late would still be counted
    // and would show the waiting step.
    testing_support::runFrames(180);
    // Checked before the steps, because the list they are compared with takes its size from the
    // same vector and would also match if it were empty.
    EXPECT_EQ(conversions, 2) << "both fruits of colour 2 but the line fruit itself";
    // Every conversion lands while the removal that set it off still waits, before the
    // board settles and the turn goes on.
    EXPECT_EQ(stepsAtConversion,
              std::vector<std::string>(stepsAtConversion.size(), "ProcessStepRemoveGroups"));
    EXPECT_EQ(currentStep(), "ProcessStepWaitForMove");
}
