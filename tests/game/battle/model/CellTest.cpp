/*
 * Makes fruits and bugs from numeric ids and checks what the id decides, what a battle adds and
 * what a grid leaves behind. For the first two tests the id alone matters: it fixes kind and
 * colour, or yields null. The last two depend on makeBoard, because a cell takes its number from
 * the battle and its position from the grid that holds it.
 */
#include "support/BoardFixture.h"

#include "game/battle/model/Bug.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/MoveableCell.h"
#include "game/battle/model/SpecialFruit.h"

#include "game/battle/model/Grid.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Cells = BattleTest;

TEST_F(Cells, TheFactoryReadsKindFromTheTensDigitAndColourFromTheUnits) {
    // The element id drops the line or area kind: 1112 is a horizontal line fruit of colour 2 and
    // gives 1102. A multi-colour fruit ignores its units digit, so 1143 has colour 7 and element
    // id 1140.
    const struct {
        unsigned id;
        int type;
        int color;
        unsigned elementId;
        int priority; // -1 for a plain fruit
    } cases[] = {
        {1103, Fruit::kPlain, 3, 1103, -1},         {1112, Fruit::kLineH, 2, 1102, 2},
        {1124, Fruit::kLineV, 4, 1104, 2},          {1135, Fruit::kArea, 5, 1105, 1},
        {1143, Fruit::kMultiColorType, 7, 1140, 0},
    };
    for (const auto& c : cases) {
        RefPtr<Fruit> fruit = Fruit::createFruit(c.id);
        ASSERT_TRUE(fruit) << c.id;
        EXPECT_EQ(fruit->getType(), c.type) << c.id;
        EXPECT_EQ(fruit->getColor(), c.color) << c.id;
        EXPECT_EQ(fruit->getElementId(), c.elementId) << c.id;
        SpecialFruit* special = fruit->asSpecialFruit();
        EXPECT_EQ(special ? special->getPriority() : -1, c.priority) << c.id;
        if (special) {
            EXPECT_EQ(special->getRegularGroup(), nullptr) << c.id;
        }
    }
}

TEST_F(Cells, UnknownKindsAndColoursMakeNothing) {
    testing_support::LogCapture log;
    // 1150 fails on its tens digit, 1106 and 1119 on the units digit, 1300 on the hundreds digit.
    for (unsigned id : {1150u, 1106u, 1119u, 1300u}) {
        EXPECT_FALSE(MoveableCell::createMoveableCell(id)) << id;
    }
    EXPECT_TRUE(log.contains("Battle", "names no colour"));
    RefPtr<MoveableCell> bug = MoveableCell::createMoveableCell(1200);
    ASSERT_TRUE(bug);
    EXPECT_TRUE(bug->isBug());
    EXPECT_EQ(bug->asFruit(), nullptr);
    EXPECT_FALSE(static_cast<Bug*>(bug.get())->getIsOnBattleField());
}

TEST_F(Cells, CellsMadeInABattleTakeConsecutiveIdsAndOthersTakeZero) {
    // This one must be made before makeBoard, while there is no battle to number it.
    RefPtr<Fruit> outside = Fruit::createFruit(1100);
    EXPECT_EQ(outside->getCellId(), 0);
    makeBoard({"."});
    RefPtr<Fruit> first = Fruit::createFruit(1100);
    RefPtr<MoveableCell> second = MoveableCell::createMoveableCell(1200);
    EXPECT_EQ(second->getCellId(), first->getCellId() + 1);
    EXPECT_GT(first->getCellId(), 0);
}

TEST_F(Cells, ACellKnowsItsGridAndKeepsItAfterLeaving) {
    makeBoard({". 2"});
    RefPtr<Fruit> loose = Fruit::createFruit(1101);
    EXPECT_EQ(loose->getPosition(), Vec2(0, 0));
    // The RefPtr keeps the fruit alive once setCell(nullptr) has taken it off its grid.
    RefPtr<Fruit> placed(board().fruit(1, 0));
    EXPECT_EQ(placed->getPosition(), Vec2(1, 0));
    board().grid(1, 0)->setCell(nullptr);
    // A removed fruit still tells where it was, for the views and the block handlers.
    EXPECT_EQ(placed->getGrid(), board().grid(1, 0));
}

} // namespace
