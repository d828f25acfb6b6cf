/*
 * Fires battle events one by one on small picture boards and checks what each leaves behind. The
 * fixture gives three views of the result: the board itself, `events` with a line per event in the
 * order they happened, and `seamCalls` with what reached the host, such as items spent, state
 * changes or a reported win. Events act on happen(); the ones with a delay need frames to run
 * before their effect shows. In pictures the last row is row 0, and grids are named column first.
 */
#include "support/BoardFixture.h"

#include "game/battle/flow/BattleOverEvent.h"
#include "game/battle/model/BattleCancelMoveEvent.h"
#include "game/battle/model/BattleChangeControlEvent.h"
#include "game/battle/model/BattleComboChangeEvent.h"
#include "game/battle/model/BattleConvertRemainderStepEvent.h"
#include "game/battle/model/BattleEffectiveExchangeCellEvent.h"
#include "game/battle/model/BattleFruitConvertionEvent.h"
#include "game/battle/model/BattleGenerateNewCellEvent.h"
#include "game/battle/model/BattleGridDetonatedEvent.h"
#include "game/battle/model/BattleRemoveFruitEvent.h"
#include "game/battle/model/BattleRemoveFruitGroupEvent.h"
#include "game/battle/model/BattleRemoveGridsGroupEvent.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/battle/model/BattleUseFreeHandEvent.h"
#include "game/battle/model/BattleUsePineappleEvent.h"
#include "game/battle/model/BattleUseScoopEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/SpecialFruitMultiColor.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Events = BattleTest;

// A missing line fails the test by name but does not stop it: the result is then the size of the
// list, so a comparison after it may still hold. Of equal lines the first one counts.
size_t indexOf(const std::vector<std::string>& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    EXPECT_NE(it, lines.end()) << line;
    return static_cast<size_t>(it - lines.begin());
}

TEST_F(Events, AScoopOnALockedFruitHitsTheLockAndRemovesNothing) {
    makeBoard({"1/c 2"});
    // Sets the combo to 3, which multiplies the scoop's score: the 120 below is 40 times 3.
    BattleComboChangeEvent::create(3)->happen();
    BattleUseScoopEvent::create(board().fruit(0, 0))->happen();
    // The lock is gone from the picture while the fruit it held is still there, matching the
    // "kept" in the log.
    EXPECT_BOARD(board(), {"1 2"});
    EXPECT_EQ(events.lines(),
              (std::vector<std::string>{"remove 1 0,0 kept", "score 120 0,0", "break 2110 0,0",
                                        "hit 2110 0,0", "detonate 0,0"}));
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"item 10002 -1", "report 10002"}));
}

TEST_F(Events, AGroupScoresFirstAndItsSpecialFruitGoesOffInsideItsOwnRemoval) {
    makeBoard({"1 1h 1 2"});
    board().removeGroups(board().groupsAt(0, 0));
    const auto& lines = events.lines();
    // The order shown is: score of the group, removal of its first fruit, the row set off by the
    // line fruit at 1,0, and then the removal of that line fruit. The row is thus handled while
    // the line fruit's own removal is still under way.
    EXPECT_LT(indexOf(lines, "score 60 0,0"), indexOf(lines, "remove 0 0,0"));
    EXPECT_LT(indexOf(lines, "remove 0 0,0"), indexOf(lines, "group 5101 1,0"));
    EXPECT_LT(indexOf(lines, "group 5101 1,0"), indexOf(lines, "remove 0 1,0"));
    // The row's detonation took the third fruit before the group reached it.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "remove 0 2,0"), 0);
    // The number after "remove" tells the two ways apart here: 0 for fruits taken by the group, 1
    // for the one taken by the row's detonation.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "remove 1 2,0"), 1);
    // The 2 at the end was no part of the group; it went because the row reaches over the whole
    // line.
    EXPECT_EQ(board().cells(), BattleBoard::layout({". . . ."}));
}

TEST_F(Events, AGroupScoresWhereItsChosenSpecialFruitAppears) {
    // A cross of five across and three down: the line of five's multi-colour fruit wins, so
    // the score shows at the middle of the five, not at the crossing, even when nothing has
    // asked the group for its special fruit before.
    makeBoard({"5 5 5 5 5", "0 5 1 1 0", "2 5 0 0 2"});
    // (1,2) is the crossing, in the top row of the picture. The group goes straight into the
    // event, so the event has to have the special fruit chosen before it can place the score at
    // 2,2.
    BattleRemoveFruitGroupEvent::create(board().groupsAt(1, 2).front())->happen();
    EXPECT_EQ(events.linesStartingWith("score"), (std::vector<std::string>{"score 260 2,2"}));
}

TEST_F(Events, TheComboRisesToItsCapAndScoresAreMultipliedWhenMade) {
    makeBoard({"1"});
    Battle* battle = board().battle();
    // Twelve raises are more than the cap of 10 needs, so the last ones must change nothing.
    for (int i = 0; i < 12; ++i) {
        BattleComboChangeEvent::create(BattleComboChangeEvent::kRaise)->happen();
    }
    EXPECT_EQ(battle->getCombo(), 10);
    BattleComboChangeEvent::create(BattleComboChangeEvent::kKeep)->happen();
    EXPECT_EQ(battle->getCombo(), 10);
    // Made while the combo is 10 and fired after it has dropped to 1: the multiplier is taken at
    // creation, so 7 points still count as 70.
    auto score = BattleScoreChangeEvent::create(7, board().grid(0, 0));
    BattleComboChangeEvent::create(1)->happen();
    EXPECT_EQ(battle->getCombo(), 1);
    score->happen();
    EXPECT_EQ(battle->getScore(), 70);
}

TEST_F(Events, AnExtraTimeFruitGivesTimeBackOnlyBeforeTheLimitIsReached) {
    makeBoard({"1 2"});
    board().fruit(0, 0)->setIsAddTime(true);
    board().fruit(1, 0)->setIsAddTime(true);
    BattleGridDetonatedEvent::create(board().grid(0, 0), nullptr)->happen();
    // Raised between the two detonations, so the first fruit gives its 5 and the second, marked
    // just the same, gives nothing.
    levelLimitReached = true;
    BattleGridDetonatedEvent::create(board().grid(1, 0), nullptr)->happen();
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"time +5"}));
}

TEST_F(Events, AWinReportsTheFinalScoreAndALossReportsNothing) {
    makeBoard({"1"});
    BattleScoreChangeEvent::create(1234, nullptr)->happen();
    // The loss comes first, so the single entry in `seamCalls` shows it stayed silent. The win
    // reports 1234 unchanged, as the combo is still 1.
    BattleOverEvent::create(false)->happen();
    BattleOverEvent::create(true)->happen();
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"win 1234"}));
}

TEST_F(Events, SwapsAndSwapsBack) {
    makeBoard({"1 2 3"});
    BattleUseExchangeEvent::create(board().grid(0, 0), board().grid(1, 0))->happen();
    EXPECT_EQ(board().cells(), BattleBoard::layout({"2 1 3"}));
    BattleCancelMoveEvent::create(board().grid(0, 0), board().grid(1, 0))->happen();
    EXPECT_EQ(board().cells(), BattleBoard::layout({"1 2 3"}));
    // Swaps the two ends, which are not neighbours. This is the one step of the three that spends
    // an item, so the plain swap and its cancel leave no trace in `seamCalls`.
    BattleUseFreeHandEvent::create(board().fruit(0, 0), board().fruit(2, 0))->happen();
    EXPECT_EQ(board().cells(), BattleBoard::layout({"3 2 1"}));
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"item 10003 -1", "report 10003"}));
    // The link from fruit to grid has to follow the swap as well, not just the link from grid to
    // fruit.
    EXPECT_EQ(board().fruit(0, 0)->getGrid(), board().grid(0, 0));
}

TEST_F(Events, APineappleMakesAMultiColourFruitThatWaitsForThePlayer) {
    makeBoard({"1 2"});
    auto use = BattleUsePineappleEvent::create(board().fruit(1, 0));
    use->happen();
    EXPECT_BOARD(board(), {"1 *!"});
    // Read after happen(), so it names the new fruit that now stands on the grid, not the one that
    // was replaced.
    EXPECT_EQ(use->getPineapple(), board().fruit(1, 0));
    // Nothing is queued to go off by itself, which is what leaves the new fruit to the player.
    EXPECT_EQ(board().battle()->analizeConvertedSpecialFruit(), nullptr);
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"item 10001 -1", "report 10001"}));
}

TEST_F(Events, ARemainingMoveBecomesALineFruitThatAppearsLater) {
    makeBoard({"4 2"});
    // Queues the random pick beforehand, so that the kind of line fruit is the same each time,
    // here the one written h.
    random.push({0});
    BattleComboChangeEvent::create(2)->happen();
    BattleConvertRemainderStepEvent::create(board().grid(1, 0))->happen();
    // The move is counted at once, while the board and the score follow 0.6 s later; 0.65 s is
    // just past that. The combo of 2 doubles the score, 1020 to 2040.
    EXPECT_EQ(board().battle()->getMovesUsed(), 1);
    EXPECT_EQ(board().cells(), BattleBoard::layout({"4 2"}));
    testing_support::runFor(0.65f);
    EXPECT_EQ(board().cells(), BattleBoard::layout({"4 2h"}));
    EXPECT_EQ(board().battle()->getScore(), 2040);
}

TEST_F(Events, ConversionsAndScoresStillOnTheirWayWhenTheBattleEndsAreDropped) {
    // A multi-colour fruit with an area converts its colour over 1.2 s; a remaining move
    // scores 0.6 s late and the next one is converted 0.3 s later. The player leaves and plays
    // again before any of them lands.
    makeBoard({"* 2a 2", "2 1 2"});
    // The group is the one made by swapping the multi-colour fruit with the area fruit beside it
    // in the top row. Its conversions are spread over time, so they are still pending when the
    // board is replaced.
    BattleRemoveGridsGroupEvent::create(
        board().battle()->analizeIrregularFruitGroup(board().grid(1, 1), board().grid(0, 1)))
        ->happen();
    random.push({0});
    BattleConvertRemainderStepEvent::create(board().grid(1, 0))->happen();
    auto later = BattleConvertRemainderStepEvent::create(board().grid(2, 0));
    later->setHappenDelayTime(0.3f);
    later->happen();
    // Lets go of the test's own reference, so the delayed event lives on only through whatever
    // runs the delay.
    later = nullptr;
    testing_support::LogCapture log;
    // Replaces the battle, with the capture already open so that lines written by late events are
    // caught.
    makeBoard({"3 4"});
    // Longer than the 1.2 s, 0.6 s and 0.3 s above, so everything pending has had its chance to
    // land.
    testing_support::runFor(2.0f);
    EXPECT_BOARD(board(), {"3 4"});
    // Score and moves belong to the new battle, so an old event that reached it would show as
    // something other than 0.
    EXPECT_EQ(board().battle()->getScore(), 0);
    EXPECT_EQ(board().battle()->getMovesUsed(), 0);
    // What the battle delayed itself was cancelled with it; an event delayed by hand still
    // lands, finds its battle gone and is dropped with a line.
    EXPECT_TRUE(log.contains("BattleEvents", "remaining move")) << log.joined();
    EXPECT_FALSE(log.contains("BattleEvents", "conversion at grid")) << log.joined();
}

TEST_F(Events, AConversionNeverReplacesABug) {
    makeBoard({"B"});
    testing_support::LogCapture log;
    // The conversion is refused as a whole: the bug stays on its grid and a log line says so.
    BattleFruitConvertionEvent::create(board().grid(0, 0), Fruit::createFruit(1110))->happen();
    EXPECT_BOARD(board(), {"B"});
    EXPECT_TRUE(log.contains("BattleEvents", "refused"));
}

// The energy a battle costs is the player's before any battle exists (BattleEntryTest).
TEST_F(Events, StateControlAndMovesGoThroughTheHost) {
    makeBoard({"1"});
    // Put into the host alone, so the earlier state the event reports can only have come from
    // there.
    battleState = 1;
    auto state = BattleStateChangeEvent::create(Battle::kHarvest);
    state->happen();
    EXPECT_EQ(state->getPreState(), 1);
    BattleChangeControlEvent::create(3)->happen();
    // Counts a move on the battle itself; `seamCalls` below gets no entry for it.
    BattleEffectiveExchangeCellEvent::create()->happen();
    EXPECT_EQ(board().battle()->getMovesUsed(), 1);
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"state 2", "control 3"}));
    // A generator event without a cell changes nothing.
    BattleGenerateNewCellEvent::create(nullptr, board().grid(0, 0))->happen();
    EXPECT_EQ(board().cells(), BattleBoard::layout({"1"}));
}

TEST_F(Events, ControlsRecordTheirGridsAndReadThemBack) {
    makeBoard({"1 2", "3 4"});
    engine::VariantMap record;
    // Recorded without happen(), so the board is still untouched. Had the swap been made as well,
    // the replayed one would undo it.
    BattleUseExchangeEvent::create(board().grid(0, 0), board().grid(1, 0))->recordData(record);
    EXPECT_EQ(record["controlType"], engine::Variant(0));
    EXPECT_EQ(record["moveGrid2x"], engine::Variant(1.0f));
    // Starts without grids and gets them from the record, looked up on the current board: 3 and 4
    // in row 0 change places, and row 1 stays.
    auto replayed = engine::makeAutoreleased<BattleUseExchangeEvent>();
    ASSERT_TRUE(replayed->decodeRecord(record));
    replayed->excuteControl();
    EXPECT_EQ(board().cells(), BattleBoard::layout({"1 2", "4 3"}));

    engine::VariantMap scoop;
    BattleUseScoopEvent::create(board().fruit(1, 1))->recordData(scoop);
    EXPECT_EQ(scoop["controlType"], engine::Variant(1));
    auto scoopBack = engine::makeAutoreleased<BattleUseScoopEvent>();
    ASSERT_TRUE(scoopBack->decodeRecord(scoop));
    // The record holds a place and not a fruit, so decoding finds the fruit standing on that grid
    // now.
    EXPECT_EQ(scoopBack->getFruit(), board().fruit(1, 1));
}

TEST_F(Events, ADamagedControlRecordNamesNoGrid) {
    makeBoard({"1 2"});
    testing_support::LogCapture log;
    // Three kinds of damage: a coordinate left out, a text in place of a number, and a position
    // (7,7) this board of two grids does not have.
    const engine::VariantMap damaged[] = {
        {{"controlType", 0}, {"moveGrid1x", 0.0f}, {"moveGrid2x", 1.0f}, {"moveGrid2y", 0.0f}},
        {{"controlType", 0},
         {"moveGrid1x", "a"},
         {"moveGrid1y", 0.0f},
         {"moveGrid2x", 1.0f},
         {"moveGrid2y", 0.0f}},
        {{"controlType", 0},
         {"moveGrid1x", 7.0f},
         {"moveGrid1y", 7.0f},
         {"moveGrid2x", 1.0f},
         {"moveGrid2y", 0.0f}},
    };
    for (const auto& record : damaged) {
        auto event = engine::makeAutoreleased<BattleUseExchangeEvent>();
        EXPECT_FALSE(event->decodeRecord(record));
        // Run on purpose after the failed decode: a control without its grids has to leave the
        // board as it is.
        event->excuteControl();
    }
    EXPECT_EQ(board().cells(), BattleBoard::layout({"1 2"}));
    EXPECT_TRUE(log.contains("Replay", "control record"));
}

} // namespace
