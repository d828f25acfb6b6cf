/*
 * Sends touches, drags and recorded moves straight to the battle's current control and checks the
 * events it posts, the board and the selections reported. ControlTest::play builds a board from a
 * picture and gives the battle an open control; a use may then replace that control through
 * BattleChangeControlEvent. Events and selections are kept as text lines in the order they occur,
 * which the tests compare. Positions are written x,y, with y counted upwards from the bottom row
 * of the picture. The replay tests put a queue of records in place of touches and use it up at
 * each wait.
 */
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleChangeControlEvent.h"
#include "game/battle/model/BattleControlExchange.h"
#include "game/battle/model/BattleControlFreeHand.h"
#include "game/battle/model/BattleControlPineapple.h"
#include "game/battle/model/BattleControlReplay.h"
#include "game/battle/model/BattleControlScoop.h"
#include "game/battle/model/BattleControlUIDelegate.h"
#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/battle/model/BattleUseFreeHandEvent.h"
#include "game/battle/model/BattleUsePineappleEvent.h"
#include "game/battle/model/BattleUseScoopEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachProcess.h"
#include "support/BoardFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Notes the grid handed over at the moment of the call, so a cell reported after a swap shows up
// under its new place.
class RecordingUIDelegate : public BattleControlUIDelegate {
public:
    void onBattleControlGridSelected(BattleControl*, Grid* grid) override {
        lines.push_back("sel " + at(grid));
    }
    void onBattleControlGridUnselected(BattleControl*, Grid* grid) override {
        lines.push_back("unsel " + at(grid));
    }
    std::vector<std::string> lines;
};

// The battle's control on a board picture, with the real change of control; the scene's part
// (opening the control, forwarding touches) is played by the test.
class ControlTest : public BattleTest {
protected:
    ControlTest() {
        // This line prints the two grids held by the event; the hand, scoop and pineapple lines
        // ask the fruit for its grid when the watcher runs. The first word is what
        // linesStartingWith selects by.
        events.watch<BattleUseExchangeEvent>([](auto* e) {
            return "use exchange " + at(e->getMoveGrid1()) + " " + at(e->getMoveGrid2());
        });
        events.watch<BattleUseFreeHandEvent>([](auto* e) {
            return "use hand " + at(e->getFruit1()->getGrid()) + " " +
                   at(e->getFruit2()->getGrid());
        });
        events.watch<BattleUseScoopEvent>(
            [](auto* e) { return "use scoop " + at(e->getFruit()->getGrid()); });
        events.watch<BattleUsePineappleEvent>(
            [](auto* e) { return "use pineapple " + at(e->getFruit()->getGrid()); });
        events.watch<BattleChangeControlEvent>([](auto* e) {
            return "control " + std::to_string(e->getPreControlType()) + ">" +
                   std::to_string(e->getControlType());
        });
    }
    // The lesson sits in a shared instance; left there, it would go on limiting touches in the
    // next test.
    ~ControlTest() override { TeachManager::destoryInstance(); }

    // Makes the board and gives the battle an open control of the type.
    void play(const Picture& rows, int controlType) {
        auto host = engine::makeRef<BoardHost>(*this);
        // With this set, a change of control event really replaces the battle's control, which the
        // tests on handing back rely on.
        host->changesControl = true;
        makeBoard(rows, host);
        useControl(controlType);
    }
    void useControl(int controlType) {
        RefPtr<BattleControl> made = BattleControl::createBattleControl(controlType);
        // A control comes out of the factory closed and would ignore touches, so it is opened here
        // in place of the scene.
        made->setIsControlOpenning(true);
        made->setUIDelegate(&ui);
        board().battle()->setControl(made);
    }
    BattleControl* control() { return board().battle()->getControl(); }
    void touch(int x, int y) {
        // A touch can make the battle replace its control while onCellSelected is still running;
        // this reference keeps the old one alive until the call returns.
        RefPtr<BattleControl> current(control());
        current->onCellSelected(board().cell(x, y));
    }
    std::vector<std::string> uses() const { return events.linesStartingWith("use"); }
    // Makes the lesson await one action: a control of the given type used on p1 and p2. The lesson
    // must be current before the awaited action is set.
    static void lesson(Vec2 p1, Vec2 p2, int type) {
        // A lesson of no steps, current until its first tick.
        TeachManager::getInstance()->runTeachProcess(
            engine::makeAutoreleased<TeachProcess>(100012));
        TeachManager::getInstance()->setWaitingControl(p1, p2, type);
    }

    RecordingUIDelegate ui;
};

using BattleControlFactory = BattleTest;

TEST_F(BattleControlFactory, EachTypeMakesItsControlClosedAndOtherNumbersNone) {
    makeBoard({"#"});
    for (int type = 0; type <= 4; ++type) {
        RefPtr<BattleControl> control = BattleControl::createBattleControl(type);
        ASSERT_NE(control, nullptr) << type;
        EXPECT_EQ(control->getType(), type);
        EXPECT_FALSE(control->getIsControlOpenning());
    }
    // The temporary reference lives until the end of the whole expression, so the raw pointer is
    // valid for the cast.
    EXPECT_NE(dynamic_cast<BattleControlFreeHand*>(BattleControl::createBattleControl(2).get()),
              nullptr);
    EXPECT_EQ(BattleControl::createBattleControl(5), nullptr);
    EXPECT_EQ(BattleControl::createBattleControl(-1), nullptr);
    Battle::destoryInstance();
}

TEST_F(ControlTest, ASwapMovesTheSelectionToAFarCellAndSwapsNeighbours) {
    play({"1 2 3 4"}, BattleControl::kExchange);
    touch(0, 0);
    // 2,0 is two columns from 0,0, so nothing is swapped; the selection moves there instead.
    touch(2, 0);
    // The selected cell again keeps the selection.
    touch(2, 0);
    touch(3, 0);
    EXPECT_EQ(uses(), (std::vector<std::string>{"use exchange 2,0 3,0"}));
    // No line of equal fruits comes of this swap; the control posts it all the same.
    EXPECT_EQ(board().cells(), BattleBoard::layout({"1 2 4 3"}));
    // After the swap each cell stands on the other's grid.
    EXPECT_EQ(ui.lines, (std::vector<std::string>{"sel 0,0", "unsel 0,0", "sel 2,0", "sel 3,0",
                                                  "unsel 2,0", "unsel 3,0"}));
    // The swap closes the control; it stays the battle's control.
    EXPECT_FALSE(control()->getIsControlOpenning());
    EXPECT_EQ(control()->getType(), BattleControl::kExchange);
    // Two neighbours again, but the control is closed, so the count of uses stays at 1 and no
    // first cell is kept.
    touch(0, 0);
    touch(1, 0);
    EXPECT_EQ(uses().size(), 1u);
    EXPECT_EQ(static_cast<BattleControlExchange*>(control())->getFirstCell(), nullptr);
}

TEST_F(ControlTest, OnlyCellsSharingARowOrAColumnNextToEachOtherAreNeighbours) {
    play({"1 2", "3 4"}, BattleControl::kExchange);
    // 0,1 and 1,0 differ by one in both directions and touch only at a corner: no swap, but the
    // selection moves to 1,0. From there 1,1 is in the same column and one row up, so it swaps.
    touch(0, 1);
    touch(1, 0);
    EXPECT_TRUE(uses().empty());
    touch(1, 1);
    EXPECT_EQ(uses(), (std::vector<std::string>{"use exchange 1,0 1,1"}));
}

TEST_F(ControlTest, ALockedFruitCannotBeSelectedButABugCanBeSwapped) {
    play({"1/c B 2"}, BattleControl::kExchange);
    touch(0, 0);
    EXPECT_TRUE(ui.lines.empty());
    touch(1, 0);
    touch(2, 0);
    EXPECT_EQ(uses(), (std::vector<std::string>{"use exchange 1,0 2,0"}));
    EXPECT_EQ(board().cells(), BattleBoard::layout({"1 2 B"}));
}

TEST_F(ControlTest, DraggingTheSelectedCellOntoANeighbourSwapsThem) {
    play({"1 2 # 3"}, BattleControl::kExchange);
    touch(0, 0);
    // Only the selected cell drags; holes, empty places and the board's edge take nothing.
    control()->onCellMoveToGridPos(board().cell(1, 0), GridPos{0, 0});
    control()->onCellMoveToGridPos(board().cell(0, 0), GridPos{-1, 0});
    control()->onCellMoveToGridPos(board().cell(0, 0), GridPos{2, 0});
    control()->onCellMoveToGridPos(board().cell(0, 0), GridPos{0, 0});
    EXPECT_TRUE(uses().empty());
    // Works only because the refused drags before it left 0,0 selected.
    control()->onCellMoveToGridPos(board().cell(0, 0), GridPos{1, 0});
    EXPECT_EQ(uses(), (std::vector<std::string>{"use exchange 0,0 1,0"}));
}

TEST_F(ControlTest, ASelectionWhoseCellLeftTheBoardIsDropped) {
    play({"1 2 3"}, BattleControl::kExchange);
    touch(0, 0);
    // The selected cell is no longer on the board although its grid is. Without a check, the touch
    // on 1,0 would swap with a cell that is gone; instead 1,0 becomes the new first cell.
    board().grid(0, 0)->setCell(makeCellFromToken("4"));
    touch(1, 0);
    EXPECT_TRUE(uses().empty());
    EXPECT_EQ(static_cast<BattleControlExchange*>(control())->getFirstCell(), board().cell(1, 0));
}

TEST_F(ControlTest, DuringALessonOnlyTheAwaitedSwapPassesAndOnlyOnce) {
    play({"1 2 3"}, BattleControl::kExchange);
    lesson(Vec2(0, 0), Vec2(1, 0), BattleControl::kExchange);
    // 2,0 is not part of the awaited action, so it is not even selected.
    touch(2, 0);
    EXPECT_TRUE(ui.lines.empty());
    // The order of the two cells is free: the lesson names 0,0 and then 1,0, and the swap made the
    // other way round passes.
    touch(1, 0);
    touch(0, 0);
    EXPECT_EQ(uses(), (std::vector<std::string>{"use exchange 1,0 0,0"}));
    // The awaited action is used up: nothing more may be touched.
    control()->setIsControlOpenning(true);
    ui.lines.clear();
    touch(0, 0);
    EXPECT_TRUE(ui.lines.empty());
}

TEST_F(ControlTest, ASwapTheLessonDoesNotAwaitIsNotPostedAndTheControlStaysOpen) {
    play({"1 2 3"}, BattleControl::kExchange);
    // The cells are the awaited ones but the type is not, so both can be selected and only the
    // swap itself is refused.
    lesson(Vec2(0, 0), Vec2(1, 0), BattleControl::kFreeHand);
    touch(0, 0);
    touch(1, 0);
    EXPECT_TRUE(uses().empty());
    EXPECT_TRUE(control()->getIsControlOpenning());
    // After the refusal both cells are released, the second one first, and still under their own
    // places because nothing moved.
    EXPECT_EQ(ui.lines, (std::vector<std::string>{"sel 0,0", "sel 1,0", "unsel 1,0", "unsel 0,0"}));
}

TEST_F(ControlTest, TheFreeHandSwapsAnyTwoFruitsAndHandsBackToAClosedSwapControl) {
    play({"1 . 2", ". B .", "3 . 4"}, BattleControl::kFreeHand);
    // A bug cannot be chosen; the chosen fruit touched again is unchosen.
    touch(1, 1);
    touch(0, 2);
    touch(0, 2);
    EXPECT_EQ(static_cast<BattleControlFreeHand*>(control())->getFirstCell(), nullptr);
    touch(0, 2);
    // The opposite corner: unlike the swap control, this one asks for no neighbour.
    touch(2, 0);
    EXPECT_EQ(uses(), (std::vector<std::string>{"use hand 2,0 0,2"}));
    EXPECT_EQ(board().cells(), BattleBoard::layout({"4 . 2", ". B .", "3 . 1"}));
    // The last line belongs to the fruit touched at 2,0. It is reported after the exchange, when
    // that fruit already stands on 0,2.
    EXPECT_EQ(ui.lines, (std::vector<std::string>{"sel 0,2", "unsel 0,2", "sel 0,2", "sel 0,2"}));
    // One completed use makes one item call and one report, although a fruit was chosen and
    // unchosen before it.
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"item 10003 -1", "report 10003"}));
    EXPECT_EQ(events.linesStartingWith("control"), (std::vector<std::string>{"control 2>0"}));
    ASSERT_NE(dynamic_cast<BattleControlExchange*>(control()), nullptr);
    EXPECT_FALSE(control()->getIsControlOpenning());
}

TEST_F(ControlTest, AFreeHandTheLessonRefusesLeavesTheControlOpen) {
    play({"1 2 3"}, BattleControl::kFreeHand);
    lesson(Vec2(0, 0), Vec2(2, 0), BattleControl::kExchange);
    touch(0, 0);
    touch(2, 0);
    EXPECT_TRUE(uses().empty());
    // The control is not handed back after a refusal, so the player can still use it.
    EXPECT_EQ(control()->getType(), BattleControl::kFreeHand);
    EXPECT_TRUE(control()->getIsControlOpenning());
}

TEST_F(ControlTest, TheScoopTakesTheFirstFruitTouchedAndIgnoresLockedFruitsAndBugs) {
    play({"1/c B 2 3"}, BattleControl::kScoop);
    touch(0, 0);
    touch(1, 0);
    EXPECT_TRUE(ui.lines.empty());
    touch(2, 0);
    EXPECT_EQ(uses(), (std::vector<std::string>{"use scoop 2,0"}));
    EXPECT_EQ(board().cells(), BattleBoard::layout({"1 B . 3"}));
    EXPECT_EQ(ui.lines, (std::vector<std::string>{"sel 2,0"}));
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"item 10002 -1", "report 10002"}));
    // Back to the swap control, closed until the battle waits for a move again.
    ASSERT_NE(dynamic_cast<BattleControlExchange*>(control()), nullptr);
    EXPECT_FALSE(control()->getIsControlOpenning());
    // The swap control now in place is closed, so this touch does nothing and the count of uses
    // stays at 1.
    touch(3, 0);
    EXPECT_EQ(uses().size(), 1u);
}

TEST_F(ControlTest, AfterThePineappleThePlayerSwapsAtOnce) {
    play({"B/c 1 2 3"}, BattleControl::kPineapple);
    touch(0, 0);
    touch(1, 0);
    EXPECT_EQ(uses(), (std::vector<std::string>{"use pineapple 1,0"}));
    // The fruit stays on its grid and only its type changes, which is why the same place can be
    // swapped further down.
    EXPECT_EQ(board().fruit(1, 0)->getType(), Fruit::kMultiColorType);
    EXPECT_TRUE(board().fruit(1, 0)->getIsInitalCall());
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"item 10001 -1", "report 10001"}));
    ASSERT_NE(dynamic_cast<BattleControlExchange*>(control()), nullptr);
    // Open at once, unlike after the scoop or the free hand, which leave the swap control closed.
    EXPECT_TRUE(control()->getIsControlOpenning());
    touch(1, 0);
    touch(2, 0);
    EXPECT_EQ(uses().back(), "use exchange 1,0 2,0");
}

TEST_F(ControlTest, AChangeOfControlKeepsTheOpenStateAndAnUnknownTypeKeepsTheControl) {
    play({"1 2"}, BattleControl::kExchange);
    BattleChangeControlEvent::create(BattleControl::kScoop)->happen();
    EXPECT_EQ(control()->getType(), BattleControl::kScoop);
    // The new control takes over the open state of the old one; the reset below shows the same for
    // a closed one.
    EXPECT_TRUE(control()->getIsControlOpenning());
    RefPtr<BattleChangeControlEvent> unknown = BattleChangeControlEvent::create(9);
    unknown->happen();
    EXPECT_EQ(unknown->getPreControlType(), BattleControl::kScoop);
    EXPECT_EQ(control()->getType(), BattleControl::kScoop);
    control()->setIsControlOpenning(false);
    BattleControl::resetControl();
    EXPECT_EQ(control()->getType(), BattleControl::kExchange);
    EXPECT_FALSE(control()->getIsControlOpenning());
    EXPECT_EQ(events.linesStartingWith("control"),
              (std::vector<std::string>{"control 0>1", "control 1>9", "control 1>0"}));
}

// Replays a list of records through the replay control's source.
class ReplayTest : public ControlTest {
protected:
    // Sets the source the replay control reads from. Each call hands out the front record and
    // removes it; false means that none are left, which makes the control hand over to the player.
    void records(std::vector<engine::VariantMap> list) {
        _records.assign(list.begin(), list.end());
        recordedControls = [this](engine::VariantMap& record) {
            if (_records.empty()) {
                return false;
            }
            record = _records.front();
            _records.pop_front();
            return true;
        };
    }
    static engine::VariantMap exchange(float x1, float y1, float x2, float y2) {
        return {{"controlType", 0},
                {"moveGrid1x", x1},
                {"moveGrid1y", y1},
                {"moveGrid2x", x2},
                {"moveGrid2y", y2}};
    }
    static engine::VariantMap pineapple(float x, float y) {
        return {{"controlType", 3}, {"fruitGridx", x}, {"fruitGridy", y}};
    }
    // No battle process runs in these tests, so one call stands for exactly one wait.
    static void waitForMove() { BattleWaitMoveEvent::create()->happen(); }

    std::deque<engine::VariantMap> _records;
};

TEST_F(ReplayTest, ARecordedPineappleAndSwapArePlayedAtTheSameWait) {
    play({"1 2 3 4"}, BattleControl::kReplay);
    records({pineapple(0, 0), exchange(2, 0, 3, 0), exchange(1, 0, 2, 0)});
    // Touches do nothing; nothing is played while the battle is not playing.
    touch(1, 0);
    battleState = 0;
    // The queue must stay whole here: the next wait still begins with the pineapple.
    waitForMove();
    EXPECT_TRUE(uses().empty());
    battleState = 1;
    waitForMove();
    // A pineapple does not end the wait, so the swap after it follows at once. The swap does end
    // it, and the third record stays for the next wait.
    EXPECT_EQ(uses(), (std::vector<std::string>{"use pineapple 0,0", "use exchange 2,0 3,0"}));
    // A recorded pineapple leaves the replay control in place, whereas one used by the player
    // hands back to the swap control.
    EXPECT_EQ(control()->getType(), BattleControl::kReplay);
    waitForMove();
    EXPECT_EQ(uses().back(), "use exchange 1,0 2,0");
    // When the records run out the player takes over with the swap control.
    waitForMove();
    EXPECT_EQ(control()->getType(), BattleControl::kExchange);
    EXPECT_EQ(uses().size(), 3u);
}

TEST_F(ReplayTest, UnknownRecordsAreSkippedAndOneThatDoesNotFitTheBoardHandsOver) {
    testing_support::LogCapture log;
    play({"1 2 3"}, BattleControl::kReplay);
    // The first wait passes over the unknown type 7 and the record without a type, then plays 0,0
    // to 1,0. The second meets 5,5, which is off this board of three cells, and gives up.
    records({{{"controlType", 7}},
             {{"moveGrid1x", 0.0}},
             exchange(0, 0, 1, 0),
             exchange(5, 5, 6, 5),
             exchange(1, 0, 2, 0)});
    waitForMove();
    EXPECT_EQ(uses(), (std::vector<std::string>{"use exchange 0,0 1,0"}));
    waitForMove();
    EXPECT_EQ(control()->getType(), BattleControl::kExchange);
    // The last record would fit the board but is not played, because the replay has ended by then.
    EXPECT_EQ(uses().size(), 1u);
    EXPECT_TRUE(log.contains("BattleControl", "does not fit the board"));
}

} // namespace
