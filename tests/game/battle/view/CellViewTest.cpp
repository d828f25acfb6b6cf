// The cell views on their own: the fall and its bounce, the drag thresholds, touches while the
// control is closed, and the block views' pictures.
#include "BattleScreenFixture.h"

#include "engine/action/DelayTime.h"
#include "engine/base/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "game/battle/model/BattleBlockLevelDecrease.h"
#include "game/battle/model/BattleBlockRemoveEvent.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/BlockRemoveHandler.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/BlockBehaviour.h"
#include "game/battle/view/FruitBehavour.h"
#include "game/battle/view/MovecellBehavourDelegate.h"
#include "game/battle/view/RoleByElementId.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/EventCenter.h"
#include "game/data/PrototypeDataManager.h"
#include "levels/LevelFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using engine::RefPtr;
using engine::Vec2;

namespace {

// Stands in for the board as the view's delegate: `open` decides whether touches are handled, and
// the other fields record what the view reports.
class RecordingDelegate : public MovecellBehavourDelegate {
public:
    bool open = true;
    int selected = 0;
    int over = 0;
    std::vector<GridPos> moves;
    bool getIfHandleCellTouch() override { return open; }
    void onCellUnselected(MovecellBehavour*) override {}
    void onCellSelected(MovecellBehavour*) override { ++selected; }
    void onCellMoveToGrid(MovecellBehavour*, const GridPos& grid) override {
        moves.push_back(grid);
    }
    void onCellActionsOver(MovecellBehavour*) override { ++over; }
    void onNewCellDropedToGeneratorGrid(MovecellBehavour*, Grid*) override {}
    engine::Node* getEffectLayer() override { return nullptr; }
};

// Sets up one fruit view on an empty scene without any Battle, so what a test sees comes from the
// view and its recording delegate alone.
class CellViewTest : public testing::Test {
protected:
    CellViewTest() {
        audio = engine::RecordingAudioEngine::install();
        stage = engine::Scene::create();
        engine::SceneManager::getInstance()->runWithScene(stage.get());
        grid = Grid::createGrid(3200, Vec2(4, 4));
        fruit = Fruit::createFruit(1102);
        grid->setCell(fruit.get());
        view = FruitBehavour::create(fruit.get());
        view->setDelegate(&delegate);
        stage->addChild(view.get());
        // Grid (4, 4) is the origin of the board, so the view starts at (0, 0) and the tests can
        // read offsets directly.
        view->setPosition(BattleScene::convertGridPositionToGLPosition(Vec2(4, 4)));
        view->startActionSequence();
        testing_support::runFrames(1);
    }
    ~CellViewTest() override {
        // The delegate is detached first, because a view leaving the stage reports its actions as
        // over, and these tests want no such call during teardown. View and stage are released
        // before the engine is reset.
        view->setDelegate(nullptr);
        view = nullptr;
        stage = nullptr;
        SoundAndMusicManager::destroyInstance();
        Event_NS::EventCenter::destoryInstance();
        testing_support::resetEngine();
    }

    engine::RecordingAudioEngine* audio = nullptr;
    RefPtr<engine::Scene> stage;
    RefPtr<Grid> grid;
    RefPtr<Fruit> fruit;
    RefPtr<FruitBehavour> view;
    RecordingDelegate delegate;
};

// Checks the timing twice, first by asking a handler for durations and then by letting the view
// fall.
TEST_F(CellViewTest, ThreeLegsOfAFallGetFallingBodyTimesAndEndInOneBounce) {
    // A handler of its own, because each getDropDuration call adds a row to the fall; the view's
    // own handler stays unused for the second part.
    MovecellBehavour::CellDropHandler handler(view.get());
    // The fall counts from half a row, and the time to a depth grows with its square root, about
    // 0.224 s * sqrt(rows). The first leg goes from 0.5 to 1.5 rows: 0.224 * (1.225 - 0.707) =
    // 0.116 s. The next two end at 2.5 and 3.5 rows and are shorter, as the body is already
    // moving.
    EXPECT_NEAR(handler.getDropDuration(), 0.1160f, 1e-3f);
    EXPECT_NEAR(handler.getDropDuration(), 0.0799f, 1e-3f);
    EXPECT_NEAR(handler.getDropDuration(), 0.0648f, 1e-3f);
    EXPECT_FLOAT_EQ(handler.getFall(), 3.5f);

    // The same fall on the view: three rows down from (4, 7), one leg at a time.
    view->setPosition(BattleScene::convertGridPositionToGLPosition(Vec2(4, 7)));
    // The three legs are queued before any frame runs, so they have to play in order as one
    // continuous fall.
    for (float y : {7.0f, 6.0f, 5.0f}) {
        view->getDropHandler()->drop(MovecellBehavour::DropInfo(Vec2(4, y), Vec2(4, y - 1)));
    }
    int frames = 0;
    while (delegate.over == 0 && frames < 60) {
        testing_support::runFrames(1);
        ++frames;
    }
    // 0.261 s of legs, each starting on the frame after the one before it ended.
    EXPECT_GE(frames, 16);
    // The legs alone need 15.7 frames, hence at least 16; the rest of the range allows for each
    // leg's start on a new frame.
    EXPECT_LE(frames, 20);
    // The queue is over; the bounce of a 3.5-row fall (0.175 s) is not waited for.
    EXPECT_EQ(delegate.over, 1);
    // The depth is still kept while the bounce plays and returns to 0 after it, so that the next
    // fall starts afresh.
    EXPECT_EQ(view->getDropHandler()->getFall(), 3.5f);
    testing_support::runFor(0.2f);
    EXPECT_EQ(view->getDropHandler()->getFall(), 0.0f);
    EXPECT_EQ(view->getPosition(), BattleScene::convertGridPositionToGLPosition(Vec2(4, 4)));
    const auto effects = audio->namesOf("effect");
    // One landing sound for the whole fall, not one for each leg.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "soundAndMusic/501_fruit_drop.mp3"), 1);
}

TEST_F(CellViewTest, APassageThroughAPortalJumpsFromBelowTheEntranceToAboveTheExit) {
    // From (4, 4) through a portal to (7, 8): down to half a row below the entrance, then on
    // from half a row above the exit, never sliding across the board between them.
    view->getDropHandler()->drop(MovecellBehavour::DropInfo(Vec2(4, 4), Vec2(7, 8)));
    // In view units the entrance side ends at (0, -38), and the exit side runs from (228, 342)
    // down to (228, 304).
    const Vec2 below = BattleScene::convertGridPositionToGLPosition(Vec2(4, 3.5f));
    const Vec2 above = BattleScene::convertGridPositionToGLPosition(Vec2(7, 8.5f));
    const Vec2 exit = BattleScene::convertGridPositionToGLPosition(Vec2(7, 8));
    bool nearEntrance = false;
    bool nearExit = false;
    for (int i = 0; i < 20; ++i) {
        testing_support::runFrames(1);
        const Vec2 p = view->getPosition();
        // Only the two columns' x values, 0 and 228, may ever appear. A view sliding across the
        // board would show something between them and stop the test here.
        ASSERT_TRUE(p.x == below.x || p.x == above.x) << p.x;
        // Both flags latch over the 20 frames. The strict y < 0 leaves out the starting position,
        // so the view must really have been seen sinking below the entrance.
        nearEntrance |= p.x == below.x && p.y < 0 && p.y >= below.y;
        nearExit |= p.x == above.x && p.y > exit.y && p.y <= above.y;
    }
    EXPECT_TRUE(nearEntrance);
    EXPECT_TRUE(nearExit);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->getPosition(), exit);
}

// One grid is 76 units: 75 asks for nothing and 76 asks for the neighbour. Positive y leads to the
// higher row, so (0, 76) from (4, 4) asks for (4, 5). On the exact diagonal (80, 80) the
// horizontal neighbour is chosen.
TEST_F(CellViewTest, ADragAsksForANeighbourOnlyOnceItHasTravelledOneWholeGrid) {
    struct Case {
        Vec2 drag;
        bool asks;
        GridPos target;
    };
    const Case cases[] = {
        {Vec2(75, 0), false, {}},     {Vec2(76, 0), true, {5, 4}}, {Vec2(80, 80), true, {5, 4}},
        {Vec2(-76, 0), true, {3, 4}}, {Vec2(0, 76), true, {4, 5}}, {Vec2(0, -80), true, {4, 3}},
    };
    auto* dispatcher = engine::EventDispatcher::getInstance();
    for (const Case& c : cases) {
        // The cases share one view. The delegate only records the request, so the view stays at
        // (4, 4) and just the recorded moves need clearing.
        delegate.moves.clear();
        const Vec2 centre = view->convertToWorldSpace(Vec2());
        dispatcher->dispatchTouch(engine::TouchPhase::Began, 0, centre);
        dispatcher->dispatchTouch(engine::TouchPhase::Moved, 0, centre + c.drag);
        dispatcher->dispatchTouch(engine::TouchPhase::Ended, 0, centre + c.drag);
        // Exactly one request per drag: lifting the finger at the same point must not add a
        // second.
        ASSERT_EQ(delegate.moves.size(), c.asks ? 1u : 0u) << c.drag.x << "," << c.drag.y;
        if (c.asks) {
            EXPECT_EQ(delegate.moves[0], c.target) << c.drag.x << "," << c.drag.y;
        }
    }
}

// A second listener with a later priority shows whether the touch was passed on: it hears of the
// touch only if the view did not claim it.
TEST_F(CellViewTest, ATouchWhileTheControlIsClosedIsNotClaimed) {
    delegate.open = false;
    bool behindGotIt = false;
    auto behind = engine::EventListenerTouchOneByOne::create();
    behind->onTouchBegan = [&](engine::Touch*) { return behindGotIt = true; };
    engine::EventDispatcher::getInstance()->addEventListenerWithFixedPriority(behind.get(), 1);
    const Vec2 centre = view->convertToWorldSpace(Vec2());
    engine::EventDispatcher::getInstance()->dispatchTouch(engine::TouchPhase::Began, 0, centre);
    EXPECT_EQ(delegate.selected, 0);
    EXPECT_TRUE(behindGotIt);
    // Ends the touch that the listener behind claimed, while the listener and the flag it writes
    // still exist.
    engine::EventDispatcher::getInstance()->dispatchTouch(engine::TouchPhase::Ended, 0, centre);
}

// Whoever waits for onCellActionsOver would wait for ever if a view vanished in the middle of its
// actions. Removal therefore has to report at once, even with almost all of the five-second action
// left and with no further frame.
TEST_F(CellViewTest, AViewTakenOffTheScreenEarlyStillReleasesTheProcess) {
    view->queueAction(engine::DelayTime::create(5.0f));
    view->startActionSequence();
    testing_support::runFrames(2);
    EXPECT_EQ(delegate.over, 0);
    view->removeFromParent();
    EXPECT_EQ(delegate.over, 1);
}

// Each level decrease moves the picture on by one, from 2133 to 2132 to 2131; the third hit finds
// no lower picture and keeps 2131. The view goes only with the separate remove event.
TEST_F(CellViewTest, AnIceHitOnceShowsTheNextLevelsPictureAndHitThreeTimesIsRemoved) {
    loadFixtureLevels();
    RefPtr<Block> ice = Block::createBlock(2133);
    ASSERT_TRUE(ice && ice->getRemoveHandler());
    RefPtr<Grid> place = Grid::createGrid(3200, Vec2(2, 2));
    place->addBlock(ice.get());
    RefPtr<BlockBehaviour> block = BlockBehaviour::create(ice.get());
    stage->addChild(block.get());
    EXPECT_EQ(block->getPictureName(), "images/2133.png");
    const char* pictures[] = {"images/2132.png", "images/2131.png", "images/2131.png"};
    for (const char* picture : pictures) {
        BattleBlockLevelDecrease::create(ice.get())->happen();
        EXPECT_EQ(block->getPictureName(), picture);
    }
    BattleBlockRemoveEvent::create(place.get())->happen();
    testing_support::runFrames(2);
    EXPECT_EQ(block->getParent(), nullptr);
    const auto effects = audio->namesOf("effect");
    // One break sound per hit makes three, so the remove event adds none of its own.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "soundAndMusic/403_ice_break.mp3"), 3);
    // The fixture's destructor doesn't drop the prototype data loaded at the start of this test,
    // so the test does it itself.
    PrototypeDataManager::destoryInstance();
}

// Ids that are neither a cell nor a block, 0 among them, still give a node: a plain sprite, never
// null.
TEST(RoleByElementIdTest, CellsAndBlocksGetTheirViewsOtherIdsTheirPicture) {
    struct Case {
        int id;
        const char* kind;
    };
    const Case cases[] = {{1102, "fruit"}, {2133, "block"}, {4001, "sprite"}, {0, "sprite"}};
    for (const Case& c : cases) {
        RefPtr<engine::Node> role = createRoleByElementId(c.id);
        ASSERT_TRUE(role) << c.id;
        // The specific views are tried before Sprite, so a view that is also a Sprite is still
        // counted under its own kind.
        const std::string kind = dynamic_cast<FruitBehavour*>(role.get())    ? "fruit"
                                 : dynamic_cast<BlockBehaviour*>(role.get()) ? "block"
                                 : dynamic_cast<engine::Sprite*>(role.get()) ? "sprite"
                                                                             : "other";
        EXPECT_EQ(kind, c.kind) << c.id;
    }
    // A plain TEST has no fixture to tidy up after it, so the event centre and the engine are
    // reset here.
    Event_NS::EventCenter::destoryInstance();
    testing_support::resetEngine();
}

} // namespace
