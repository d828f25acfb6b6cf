/*
 * Tests how a running lesson gates the touches on a small board. Each test loads its own lesson
 * tables, opens a battle control and starts a lesson whose first step awaits one battle action.
 * Touches go straight to the control, and the actions that get through are recorded as text lines
 * by event watchers. The step index then tells whether the lesson moved on, and a
 * BattleWaitMoveEvent ends its second step.
 */
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleControlUIDelegate.h"
#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/battle/model/BattleUseFreeHandEvent.h"
#include "game/battle/model/BattleUseScoopEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/data/PrototypeDataManager.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachProcess.h"
#include "support/BoardFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Lessons of one awaited battle action, each followed by a wait for the settled board.
constexpr const char* kLessons = R"({
 "TutorialList": {"columnNames": ["keyId", "tutorialList"],
   "1": [1, "11,13"], "2": [2, "12,13"], "3": [3, "14,13"], "4": [4, "15,13"]},
 "Tutorial": {"columnNames": ["keyId", "type", "param"],
   "11": [11, 11, "{\"fromGrid\": \"1,0\", \"toGrid\": \"2,0\"}"],
   "12": [12, 12, "{\"grid1\": \"1,0\", \"grid2\": \"3,0\", \"itemId\": 10003}"],
   "14": [14, 12, "{\"grid1\": \"2,0\", \"itemId\": 10002}"],
   "15": [15, 12, "{\"grid1\": \"2,0\", \"itemId\": 12345}"],
   "13": [13, 13, ""]}
})";

// The control is given a delegate, but these tests have no view to update, so selections are
// ignored.
class NoUI : public BattleControlUIDelegate {
public:
    void onBattleControlGridSelected(BattleControl*, Grid*) override {}
    void onBattleControlGridUnselected(BattleControl*, Grid*) override {}
};

class TeachBattleTest : public BattleTest {
protected:
    // The lessons come from the JSON text above, so the tests do not depend on the shipped tables.
    // Every watched line starts with "use", the prefix by which uses() picks them out of the event
    // log.
    TeachBattleTest() {
        PrototypeDataManager::getInstance()->loadFromJsonString(kLessons);
        events.watch<BattleUseExchangeEvent>([](auto* e) {
            return "use exchange " + at(e->getMoveGrid1()) + " " + at(e->getMoveGrid2());
        });
        events.watch<BattleUseFreeHandEvent>([](auto* e) {
            return "use hand " + at(e->getFruit1()->getGrid()) + " " +
                   at(e->getFruit2()->getGrid());
        });
        events.watch<BattleUseScoopEvent>(
            [](auto* e) { return "use scoop " + at(e->getFruit()->getGrid()); });
    }
    // TeachManager is shared by all tests in the process, so it is destroyed here to keep a lesson
    // from running on into the next one.
    ~TeachBattleTest() override { TeachManager::destoryInstance(); }

    // A board of five fruits, the control of the type open, and the lesson at its first step.
    void lessonOn(int lesson, int controlType) {
        // The board is one row, so its cells run from (0,0) to (4,0). The control is opened and
        // set on the battle before the lesson starts, and one frame then brings the lesson to step
        // 0, which is checked so that later step numbers have a known start.
        auto host = engine::makeRef<BoardHost>(*this);
        host->changesControl = true;
        makeBoard({"1 2 3 4 5"}, host);
        RefPtr<BattleControl> made = BattleControl::createBattleControl(controlType);
        made->setIsControlOpenning(true);
        made->setUIDelegate(&ui);
        board().battle()->setControl(made);
        ASSERT_TRUE(TeachManager::getInstance()->runTeachProcess(lesson));
        testing_support::runFrames(1);
        ASSERT_EQ(step(), 0);
    }
    void touch(int x, int y) {
        // The reference keeps this control alive during the call, even if the action makes the
        // battle change its control. It is opened again before each touch, so that a closed
        // control is not the reason a touch has no effect.
        RefPtr<BattleControl> current(board().battle()->getControl());
        current->setIsControlOpenning(true);
        current->onCellSelected(board().cell(x, y));
    }
    // The running lesson's step, -1 when none runs.
    static int step() {
        TeachProcess* lesson = TeachManager::getInstance()->getCurrentTeachProcess();
        return lesson ? lesson->getCurrentStepIndex() : -1;
    }
    std::vector<std::string> uses() const { return events.linesStartingWith("use"); }

    NoUI ui;
};

using Touches = std::vector<std::pair<int, int>>;

// One row of the table: the lesson to run, the control type to open, the cells to touch in order
// and the action lines expected in the end.
struct GateCase {
    int lesson;
    int control;
    Touches touches;
    std::vector<std::string> uses;
};

// GoogleTest finds this function by its name and uses it to describe a failing case in words
// instead of raw bytes.
void PrintTo(const GateCase& c, std::ostream* out) {
    *out << "lesson " << c.lesson << " with " << c.touches.size() << " touches";
}

class TeachGateCases : public TeachBattleTest, public ::testing::WithParamInterface<GateCase> {};

// Other cells are refused; the awaited action passes in either order and ends its step.
TEST_P(TeachGateCases, OnlyTheAwaitedActionPassesAndEndsTheStep) {
    const GateCase& c = GetParam();
    lessonOn(c.lesson, c.control);
    for (auto [x, y] : c.touches) {
        touch(x, y);
    }
    // Checked before another frame runs, so the action must have happened within the touches
    // themselves. The exact list also shows that refused touches caused no action of their own.
    EXPECT_EQ(uses(), c.uses);
    testing_support::runFrames(1);
    // Each of these lessons has two steps, so index 1 is the wait for the settled board, and the
    // event below ends the lesson.
    EXPECT_EQ(step(), 1);
    BattleWaitMoveEvent::create()->happen();
    testing_support::runFrames(1);
    EXPECT_EQ(step(), -1); // The lesson is over.
}

// In the first case four touches give one action: (0,0) is refused as the first cell and again as
// the partner of (1,0), and (2,0) completes the swap.
INSTANTIATE_TEST_SUITE_P(
    Lessons, TeachGateCases,
    ::testing::Values(
        // A swap: (0,0) and (3,0) are refused, (1,0)-(2,0) passes either way.
        GateCase{1,
                 BattleControl::kExchange,
                 {{0, 0}, {1, 0}, {0, 0}, {2, 0}},
                 {"use exchange 1,0 2,0"}},
        GateCase{1,
                 BattleControl::kExchange,
                 {{3, 0}, {2, 0}, {3, 0}, {1, 0}},
                 {"use exchange 2,0 1,0"}},
        // The free hand: its two cells in either order, not a third one (the log names the
        // fruits' grids after their swap).
        GateCase{2, BattleControl::kFreeHand, {{2, 0}, {3, 0}, {1, 0}}, {"use hand 1,0 3,0"}},
        GateCase{2, BattleControl::kFreeHand, {{1, 0}, {4, 0}, {3, 0}}, {"use hand 3,0 1,0"}},
        // The scoop: only grid1.
        GateCase{3, BattleControl::kScoop, {{1, 0}, {3, 0}, {2, 0}}, {"use scoop 2,0"}}));

// Cell (2,0) belongs to the awaited swap but (3,0) does not, so the pair is refused although the
// cells are neighbours. The extra frames give the step a chance to advance, and it must not.
TEST_F(TeachBattleTest, ASwapThatIsNotAwaitedLeavesTheStepWaiting) {
    lessonOn(1, BattleControl::kExchange);
    touch(2, 0);
    touch(3, 0);
    EXPECT_TRUE(uses().empty());
    testing_support::runFrames(2);
    EXPECT_EQ(step(), 0);
}

// Lesson 4 has the same cell as the scoop lesson but an item id that stands for no known action.
// So even (2,0), which passes in lesson 3, is refused, and the step stays at 0.
TEST_F(TeachBattleTest, AnUnknownItemWaitsForNothingAndRefusesEveryCell) {
    lessonOn(4, BattleControl::kScoop);
    touch(2, 0);
    EXPECT_TRUE(uses().empty());
    testing_support::runFrames(2);
    EXPECT_EQ(step(), 0);
}

} // namespace
