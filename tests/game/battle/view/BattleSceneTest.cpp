// The board layer on fixture levels: whole battles played through touches, the generator
// columns, the removal timing, the music and the control at harvest time, the board scale
// (also the frame's after the HUD's entrance on a wide window) and the free hand.
#include "BattleScreenFixture.h"
#include "SimBattle.h"

#include "engine/anim/Armature.h"
#include "engine/base/Director.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleChangeControlEvent.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleGenerateNewCellEvent.h"
#include "game/battle/model/BattleRemoveFruitEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroupArea.h"
#include "game/battle/model/GridGroupLineH.h"
#include "game/battle/model/GridNewCellGenerator.h"
#include "game/battle/view/BattleEffects.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/FruitBehavour.h"
#include "game/battle/view/MovecellBehavour.h"
#include "game/core/DrawSize.h"

#include <gtest/gtest.h>

using engine::RefPtr;
using engine::Vec2;

namespace {

// BattleScreen::frame advances the game by 1/60 s, so a count of frames divided by this gives
// seconds of game time.
constexpr int kFrame60 = 60;

class BattleSceneTest : public testing::Test {
protected:
    void startWaiting(int levelId) {
        ASSERT_TRUE(screen.start(levelId));
        ASSERT_TRUE(screen.runUntilWaiting());
    }
    // A grid of the board holding a plain fruit, not a generator.
    static Grid* plainFruitGrid() {
        Battle* battle = Battle::getInstance();
        for (int key : battle->getGridKeys()) {
            Grid* grid = battle->getGridByKey(key);
            if (grid->getFruit() && grid->getFruit()->getType() == Fruit::kPlain) {
                return grid;
            }
        }
        return nullptr;
    }
    // Built for every test here, even those that start a local BattleScreen per level or case.
    // Battle and the scene manager are shared singletons, so in those tests this one must stay
    // unstarted while the local one runs.
    BattleScreen screen;
};

// Each level gets its own screen, whose destructor resets the game before the next one. The
// callback runs at every wait, after the landing pause and before the bot's move, when each view
// should rest on its grid; checkViewsAgreeWithModel returns the disagreements as text, so a
// failure prints them.
TEST_F(BattleSceneTest, WholeBattlesKeepEveryCellShownOnceAtItsGridWithItsKind) {
    for (int levelId : {10001, 10002, 10003, 10004}) {
        SCOPED_TRACE(levelId);
        BattleScreen battle;
        ASSERT_TRUE(battle.start(levelId, 7));
        int settles = 0;
        const bool over = battle.playToEnd([&] {
            ++settles;
            EXPECT_EQ(battle.checkViewsAgreeWithModel(), "") << "at settle " << settles;
        });
        EXPECT_TRUE(over);
        // Keeps the test from passing on a battle that was over after hardly any comparison.
        EXPECT_GT(settles, 3);
        // The longest chain of one turn (a spiral into a multi-colour fruit after a swap, a
        // fall across the board) stays well under four seconds.
        EXPECT_LT(battle.longestHoldFrames(), 4 * kFrame60);
    }
}

// The same level and seed are played twice, first without a screen and then through touches. The
// results agree only if views, animations and the bot's pauses leave the course of the battle
// unchanged.
TEST_F(BattleSceneTest, ABattlePlayedOnScreenEndsAsTheSameBattleHeadless) {
    for (int levelId : {10001, 10002, 10003}) {
        SCOPED_TRACE(levelId);
        BattleScreen battle;
        SimBattle::Options options;
        options.levelId = levelId;
        options.seed = 7;
        // The screen's bot waits 30 frames before each move and this run does not wait at all, so
        // thinking time must not influence the outcome either.
        options.thinkSeconds = 0.0f;
        options.maxFrames = 20000;
        const SimBattle::Result headless = SimBattle(options).play();
        ASSERT_TRUE(battle.start(levelId, 7));
        ASSERT_TRUE(battle.playToEnd(nullptr));
        EXPECT_EQ(battle.isWon(), headless.result == "won");
        // The score and moves can still be read here because the Battle lives until the screen's
        // end(), which the destructor of `battle` calls at the close of this loop pass.
        EXPECT_EQ(Battle::getInstance()->getScore(), headless.score);
        EXPECT_EQ(Battle::getInstance()->getMovesUsed(), headless.movesUsed);
    }
}

// Three fruits are made for one generator in the same instant, and the test follows when each
// becomes visible.
TEST_F(BattleSceneTest, NewCellsOfOneColumnEnterOneAfterAnother) {
    startWaiting(10001);
    Battle* battle = Battle::getInstance();
    Grid* generator = nullptr;
    for (int key : battle->getGridKeys()) {
        if (dynamic_cast<GridNewCellGenerator*>(battle->getGridByKey(key))) {
            generator = battle->getGridByKey(key);
            break;
        }
    }
    ASSERT_NE(generator, nullptr);
    // The references keep the fruits alive while their views are looked up by fruit pointer below.
    std::vector<RefPtr<Fruit>> fruits;
    for (int i = 0; i < 3; ++i) {
        fruits.push_back(Fruit::createFruit(1101));
        BattleGenerateNewCellEvent::create(fruits.back().get(), generator)->happen();
    }
    const int column = static_cast<int>(generator->getPosition().x);
    auto visible = [&](int i) { return screen.scene()->getCellView(fruits[i].get())->isVisible(); };
    // The fruit that is entering still counts: the length is 3 while the first one is already
    // visible, and 1 at the end when the last one has entered.
    EXPECT_EQ(screen.scene()->getGeneratedQueueLength(column), 3u);
    EXPECT_TRUE(visible(0));
    EXPECT_FALSE(visible(1));
    EXPECT_FALSE(visible(2));
    // The first leg onto the generator takes about 0.116 s; only then does the next one enter.
    for (int i = 0; i < 5; ++i) {
        screen.frame();
    }
    // Five frames are 0.083 s, short of the 0.116 s leg; the four that follow make 0.15 s, enough
    // for the second fruit but not for the third.
    EXPECT_FALSE(visible(1));
    for (int i = 0; i < 4; ++i) {
        screen.frame();
    }
    EXPECT_TRUE(visible(1));
    EXPECT_FALSE(visible(2));
    // Nine more frames bring the total to 0.3 s, past two legs of 0.116 s.
    for (int i = 0; i < 9; ++i) {
        screen.frame();
    }
    EXPECT_TRUE(visible(2));
    EXPECT_EQ(screen.scene()->getGeneratedQueueLength(column), 1u);
}

// Measures the time from the remove event to the fruit's own "match" movement, which depends on
// the kind of group that removes it.
TEST_F(BattleSceneTest, DetonatedFruitsWaitForTheBlastBeforeTheyGo) {
    struct Case {
        const char* group;
        float delay;
    };
    const Case cases[] = {{"area", 0.8f}, {"line", 0.5f}, {"match", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        BattleScreen battle;
        ASSERT_TRUE(battle.start(10001));
        ASSERT_TRUE(battle.runUntilWaiting());
        Grid* grid = plainFruitGrid();
        ASSERT_NE(grid, nullptr);
        // Fruit and view are both held by reference, because the removal under test takes them off
        // the board while the loop still asks the view for its movement.
        RefPtr<Fruit> fruit(grid->getFruit());
        RefPtr<FruitBehavour> view(
            dynamic_cast<FruitBehavour*>(battle.scene()->getCellView(fruit.get())));
        ASSERT_TRUE(view);
        // Stays null for the "match" case, which therefore stands for a removal without a group
        // and must start at once.
        RefPtr<GridGroup> group;
        if (std::string(c.group) == "area") {
            group = GridGroupArea::create(grid, nullptr, 3);
        } else if (std::string(c.group) == "line") {
            group = GridGroupLineH::create(grid, nullptr, 1);
        }
        BattleRemoveFruitEvent::create(fruit.get(), 0, group.get())->happen();
        // The removal starts with the fruit's "match" movement.
        auto matching = [&] {
            return view->getFruitArmature()->getAnimation()->getCurrentMovementID() == "match";
        };
        int frames = 0;
        // The cap of 200 frames is about 3.3 s, well past the longest delay, so a removal that
        // never starts fails the check below instead of hanging the test.
        while (!matching() && frames < 200) {
            battle.frame();
            ++frames;
        }
        EXPECT_TRUE(matching());
        const float seconds = static_cast<float>(frames) / kFrame60;
        EXPECT_GE(seconds, c.delay);
        // The tolerance is six frames: an area removal has to start between frame 48 and frame 54.
        EXPECT_LE(seconds, c.delay + 0.1f);
    }
}

TEST_F(BattleSceneTest, HarvestTimeStopsTheMusicAndClosesTheControl) {
    startWaiting(10001);
    BattleControl* control = Battle::getInstance()->getControl();
    // The control has to be open first, or finding it closed afterwards would prove nothing.
    ASSERT_TRUE(control->getIsControlOpenning());
    // Forgets the calls made while the battle started, so the single "stopMusic" counted below
    // comes from the state change.
    screen.audio()->clear();
    BattleStateChangeEvent::create(ProcessBattle::kHarvest)->happen();
    EXPECT_FALSE(control->getIsControlOpenning());
    EXPECT_EQ(screen.audio()->namesOf("stopMusic").size(), 1u);
}

TEST(BattleSceneGeometryTest, TheBoardGrowsByHalfTheExtraWidthOfWideScreens) {
    struct Case {
        float width;
        float scale;
    };
    // At 1080 the extra width over 720 is 360; half of it is 180, a quarter of 720, hence 1.25. A
    // width below 720 does not shrink the board.
    for (const Case& c : {Case{720, 1.0f}, Case{1080, 1.25f}, Case{600, 1.0f}}) {
        engine::Director::getInstance()->setDesignResolutionSize(engine::Size(c.width, 1280));
        EXPECT_FLOAT_EQ(BattleScene::getGridScale(), c.scale) << c.width;
    }
    // Grid (4, 4) is the origin and one grid measures 76 units, so (0, 8) lies four grids left and
    // four up: -4 * 76 = -304 and 4 * 76 = 304.
    EXPECT_EQ(BattleScene::convertGridPositionToGLPosition(Vec2(4, 4)), Vec2(0, 0));
    EXPECT_EQ(BattleScene::convertGridPositionToGLPosition(Vec2(0, 8)), Vec2(-304, 304));
    // Drops the director with the last width set here, so that it does not carry over into later
    // tests.
    engine::Director::destroyInstance();
}

// A 1280x1024 window draws at 1600x1280; the HUD's entrance animates the board's frame, and
// must leave it at the grid scale the board layer (and the effects on it) stands at.
TEST_F(BattleSceneTest, TheBoardFrameKeepsTheGridScaleOnAWideWindowAfterTheEntrance) {
    engine::Director::getInstance()->setFrameSize(engine::Size(1280, 1024));
    engine::Director::getInstance()->setDesignResolutionSize(
        getDrawSizeByDesignSize(engine::Size(720, 1280)));
    const float grid = BattleScene::getGridScale();
    // With a width of 1600 the scale is 1 + 440 / 720, about 1.61. The bound shows that the wide
    // size took effect; at scale 1 the comparisons below could pass without testing anything.
    ASSERT_GT(grid, 1.5f);
    startWaiting(10001);
    // Three seconds of frames, for the entrance to finish before the frame is measured.
    for (int i = 0; i < kFrame60 * 3; ++i) {
        screen.frame();
    }
    engine::Node* frame = screen.scene()->getBoard()->getParent();
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getScaleX(), grid);
    EXPECT_FLOAT_EQ(frame->getScaleY(), grid);
    EXPECT_FLOAT_EQ(screen.scene()->getScale(), grid);
    // The screen has to end first, since end() itself runs frames on the director. The fixture's
    // destructor calls end() again, which then finds neither scene nor battle.
    screen.end();
    engine::Director::destroyInstance();
}

// Effects that show a hand and count the hands alive.
class HandEffects : public BattleEffects {
public:
    class Hand : public BattleFreeHand {
    public:
        // Counts itself in through a reference to HandEffects::alive and out again in the
        // destructor, so the HandEffects object must outlive its hands.
        explicit Hand(int& alive) : _alive(alive) { ++_alive; }
        ~Hand() override { --_alive; }
        void moveTo(Fruit*) override {}

    private:
        int& _alive;
    };
    RefPtr<BattleFreeHand> playUseFreeHand(BattleScene&, Fruit*) override {
        return engine::makeAutoreleased<Hand>(alive);
    }
    int alive = 0;
};

TEST_F(BattleSceneTest, TheFreeHandGoesWhenTheControlChanges) {
    auto effects = engine::makeAutoreleased<HandEffects>();
    BattleEffects::install(effects);
    startWaiting(10001);
    BattleChangeControlEvent::create(BattleControl::kFreeHand)->happen();
    // A cell claims a touch only while the control is open, so it is opened here for the tap that
    // follows.
    Battle::getInstance()->getControl()->setIsControlOpenning(true);
    Grid* grid = plainFruitGrid();
    screen.touchDown(screen.worldPointOf(grid));
    // Lifted where it went down: a tap that picks the fruit, with no drag that could ask for a
    // swap.
    screen.touchUp(screen.worldPointOf(grid));
    screen.frame();
    EXPECT_EQ(effects->alive, 1);
    EXPECT_NE(screen.scene()->getFreeHand(), nullptr);
    BattleChangeControlEvent::create(BattleControl::kExchange)->happen();
    // The hand is autoreleased, so a frame is run for the last references to go before the count
    // is read.
    screen.frame();
    EXPECT_EQ(screen.scene()->getFreeHand(), nullptr);
    EXPECT_EQ(effects->alive, 0);
    BattleEffects::install(nullptr);
}

} // namespace
