/*
 * Shows the running battle: it builds the board's layers, gives movable cells their views and
 * turns the model's events into view actions, effects and sounds. The model changes first; a
 * handler then finds the view by the cell's id, which is its child tag, and starts its animation.
 * Views the battle must wait for are listed with its process and taken off when they report their
 * actions over. Touches go the other way, from a view through this class to the current control.
 * Cells are drawn inside the HUD's board node and most effects in this layer, so points pass
 * between the two through world coordinates.
 */
#include "game/battle/view/BattleScene.h"

#include "engine/action/ActionEase.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/anim/TileMapNode.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/battle/flow/BattleAlertMoveableFruitEvent.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleCancelMoveEvent.h"
#include "game/battle/model/BattleCellMoveEvent.h"
#include "game/battle/model/BattleChangeControlEvent.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleControlFreeHand.h"
#include "game/battle/model/BattleConvertRemainderStepEvent.h"
#include "game/battle/model/BattleCreateNewCirrusEvent.h"
#include "game/battle/model/BattleCreateNewMudBesideEvent.h"
#include "game/battle/model/BattleExchangeCellEvent.h"
#include "game/battle/model/BattleFruitConvertByPineappleEvent.h"
#include "game/battle/model/BattleFruitConvertionEvent.h"
#include "game/battle/model/BattleGenerateNewCellEvent.h"
#include "game/battle/model/BattlePlusTimeEvent.h"
#include "game/battle/model/BattleRemainderTargetChangeEvent.h"
#include "game/battle/model/BattleRemoveFruitEvent.h"
#include "game/battle/model/BattleRemoveFruitGroupEvent.h"
#include "game/battle/model/BattleRemoveGridsGroupEvent.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleUseFreeHandEvent.h"
#include "game/battle/model/BattleUsePineappleEvent.h"
#include "game/battle/model/BattleUseScoopEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/BugGate.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/FruitGroupLine.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroupArea.h"
#include "game/battle/model/GridGroupCross.h"
#include "game/battle/model/GridGroupLineH.h"
#include "game/battle/model/GridGroupLineV.h"
#include "game/battle/model/GridGroupSameColor.h"
#include "game/battle/model/GridGroupWholeWorld.h"
#include "game/battle/model/Ice.h"
#include "game/battle/model/MoveableCell.h"
#include "game/battle/model/Mud.h"
#include "game/battle/model/PurpleCirrus.h"
#include "game/battle/model/SpecialFruit.h"
#include "game/battle/view/BattleEffects.h"
#include "game/battle/view/BattleEjectLayer.h"
#include "game/battle/view/BattleUILayer.h"
#include "game/battle/view/BlockBehaviour.h"
#include "game/battle/view/FruitBehavour.h"
#include "game/battle/view/MovecellBehavour.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/battle/view/SpecialFruitBehavour.h"
#include "game/core/EventCenter.h"

#include <algorithm>
#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;

namespace {
constexpr const char* TAG = "BattleScene";

// Null when there is no battle, so callers check the result before use. The cast is unchecked: it
// relies on the battle's process being a ProcessBattle.
ProcessBattle* battleProcess() {
    Battle* battle = Battle::getInstance();
    return battle ? static_cast<ProcessBattle*>(battle->getProcess()) : nullptr;
}

// Asked for afresh at each use and not stored, because the battle can change its control during
// play.
BattleControl* currentControl() {
    Battle* battle = Battle::getInstance();
    return battle ? battle->getControl() : nullptr;
}

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}
} // namespace

RefPtr<engine::Scene> BattleScene::createScene(BattlePanels* panels) {
    RefPtr<engine::Scene> scene = engine::Scene::create();
    RefPtr<BattleScene> layer = create(panels);
    RefPtr<engine::Sprite> background = engine::Sprite::create(kBackground);
    const engine::Size win = winSize();
    background->setPosition(win.width * 0.5f, win.height * 0.5f);
    const engine::Size picture = background->getContentSize();
    // Width and height are stretched separately to fill the window: a 480 by 320 picture in a 960
    // by 800 window gets scales 2 and 2.5. An empty picture would divide by zero and keeps its own
    // scale.
    if (picture.width > 0 && picture.height > 0) {
        background->setScale(win.width / picture.width, win.height / picture.height);
    }
    scene->addChild(background.get(), -2);
    scene->addChild(layer->getUILayer(), -1);
    // The tag is what ofScene() searches for, so the layer must be a direct child of the scene and
    // carry it.
    scene->addChild(layer.get(), 0, kSceneTag);
    scene->addChild(layer->getEjectLayer(), 0);
    return scene;
}

RefPtr<BattleScene> BattleScene::create(BattlePanels* panels) {
    auto scene = engine::makeAutoreleased<BattleScene>();
    scene->init(panels);
    return scene;
}

BattleScene::BattleScene() {
    for (int column = 0; column < static_cast<int>(BoardSize::kColumns); ++column) {
        // Indexing the map creates an empty queue, so every column has its entry from the start.
        _generatedQueues[column];
    }
}

BattleScene::~BattleScene() {
    // Views can be held by the process after this object is gone, so their pointers back to it are
    // cleared here.
    releaseViews();
}

BattleScene* BattleScene::ofScene(engine::Node* scene) {
    // Gives null for a null scene, for a scene without the tagged child, and for a tagged child of
    // another type.
    return scene ? dynamic_cast<BattleScene*>(scene->getChildByTag(kSceneTag)) : nullptr;
}

Vec2 BattleScene::getGridPointInScene(const Vec2& position) const {
    // The cell layer and this layer hang under different parents, so the point goes up to world
    // coordinates and down again; a plain offset would miss the scales between them.
    return convertToNodeSpace(
        _cellLayer->convertToWorldSpace(convertGridPositionToGLPosition(position)));
}

Vec2 BattleScene::worldToScene(const Vec2& world) const {
    return convertToNodeSpace(world);
}

bool BattleScene::init(BattlePanels* panels) {
    // The order matters: the UI layer supplies the board, buildBoardLayer() stores it, buildMap()
    // hangs the cell layer on it, and createSelection() adds to the cell layer. Events are
    // registered last, so that no handler runs before these nodes exist.
    _uiLayer = BattleUILayer::create(panels);
    _ejectLayer = BattleEjectLayer::create();
    buildBoardLayer();
    buildMap();
    createSelection();
    if (BattleControl* control = currentControl()) {
        control->setUIDelegate(this);
    }
    registerEvents();
    return true;
}

void BattleScene::buildBoardLayer() {
    // With a zero content size and the anchor at (0, 0), this layer's origin is simply the point
    // set at the end of the method, and effect points are measured from there at the grid's scale.
    const float scale = getGridScale();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0, 0));
    setContentSize(engine::Size());
    setScale(scale);
    _board = _uiLayer->getBoard();
    _boardHolder = _board;
    engine::Node* boardParent = _board->getParent();
    // The HUD's entrance animates the board's frame in at scale 1; as its base scale the
    // grid scale survives that, so effects over the board keep the cells' size.
    if (auto* frame = dynamic_cast<engine::Widget*>(boardParent)) {
        frame->setBaseScale(scale);
    } else if (boardParent) {
        boardParent->setScale(scale);
    }
    _board->setAnchorPoint(Vec2(0.5f, 0.5f));
    float fraction = 0.5f;
    if (boardParent && boardParent->getParent() &&
        boardParent->getParent()->getContentSize().height > 0) {
        // The height is carried over as a share of the HUD: a board frame at y 400 in a parent
        // 1000 high gives 0.4, so in a window 800 high this layer's origin lies at 320. Without a
        // usable parent height the share stays at one half.
        fraction = boardParent->getPositionY() / boardParent->getParent()->getContentSize().height;
    }
    const engine::Size win = winSize();
    setPosition(win.width * 0.5f, win.height * fraction);
}

void BattleScene::buildMap() {
    _cellLayer = engine::Layer::create();
    _cellLayer->setContentSize(engine::Size());
    Battle* battle = Battle::getInstance();
    Level* level = battle ? battle->getLevel() : nullptr;
    engine::TmxMap* tmx = level ? level->getMap() : nullptr;
    // The map is built twice because a node has one parent: one copy is drawn under the cells, the
    // other serves as the clipping stencil. Both stay null when the battle, its level or the map
    // is absent.
    RefPtr<engine::TileMapNode> map = tmx ? engine::TileMapNode::create(tmx) : nullptr;
    RefPtr<engine::TileMapNode> stencil = tmx ? engine::TileMapNode::create(tmx) : nullptr;
    for (engine::TileMapNode* node : {map.get(), stencil.get()}) {
        if (node) {
            const engine::Size size = node->getContentSize();
            // Moves the map's centre to its parent's origin: a map of 640 by 720 goes to (-320,
            // -360). The clipper sits at the board's centre, so map, stencil and board share one
            // middle.
            node->setPosition(-size.width * 0.5f, -size.height * 0.5f);
            // The side layer is taken out of both copies, so it is neither drawn nor counted in
            // the stencil's shape.
            if (engine::Node* side = node->getLayer(Level::kMapSideLayerName)) {
                node->removeChild(side);
            }
        }
    }
    if (!map) {
        ORCHARD_LOGW(TAG, "the battle has no board map to show; cells are drawn unclipped");
    }
    _clipper = engine::ClippingNode::create(stencil.get());
    const engine::Size boardSize = _board->getContentSize();
    _clipper->setPosition(boardSize.width * 0.5f, boardSize.height * 0.5f);
    _board->addChild(_clipper.get());
    _clipper->addChild(_cellLayer.get());
    if (map) {
        _cellLayer->addChild(map.get(), kMapZ);
    }
}

void BattleScene::createSelection() {
    _selection = engine::Sprite::create(kSelection);
    _selection->setVisible(false);
    _cellLayer->addChild(_selection.get(), kSelectionZ);
    // The blink lasts one second, half fading out and half fading in, and is started only here;
    // the handlers afterwards just move the marker and switch its visibility.
    _selection->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.5f, 0), engine::FadeTo::create(0.5f, 255))
            .get()));
}

void BattleScene::registerEvents() {
    // No event name is passed: the parameter type of each handler is what ties it to its event, so
    // changing a handler's signature changes what it listens to.
    Event_NS::EventCenter* c = Event_NS::EventCenter::getInstance();
    c->addObserver(this, &BattleScene::onWaitMove);
    c->addObserver(this, &BattleScene::onGenerateNewCell);
    c->addObserver(this, &BattleScene::onFruitConvertion);
    c->addObserver(this, &BattleScene::onExchange);
    c->addObserver(this, &BattleScene::onRemoveFruit);
    c->addObserver(this, &BattleScene::onNewMud);
    c->addObserver(this, &BattleScene::onNewCirrus);
    c->addObserver(this, &BattleScene::onScoreChange);
    c->addObserver(this, &BattleScene::onCellMove);
    c->addObserver(this, &BattleScene::onRemoveGridsGroup);
    c->addObserver(this, &BattleScene::onConvertRemainderStep);
    c->addObserver(this, &BattleScene::onConvertByPineapple);
    c->addObserver(this, &BattleScene::onStateChange);
    c->addObserver(this, &BattleScene::onAlertMoveable);
    c->addObserver(this, &BattleScene::onPlusTime);
    c->addObserver(this, &BattleScene::onRemainderTargetChange);
    c->addObserver(this, &BattleScene::onUseScoop);
    c->addObserver(this, &BattleScene::onUsePineapple);
    c->addObserver(this, &BattleScene::onUseFreeHand);
    c->addObserver(this, &BattleScene::onCancelMove);
    c->addObserver(this, &BattleScene::onRemoveFruitGroup);
    c->addObserver(this, &BattleScene::onChangeControl);
}

void BattleScene::onEnter() {
    engine::Layer::onEnter();
    // Track 0 belongs to the battle and track 1 takes over in onExit(); onStateChange() stops the
    // music for the harvest and starts track 0 again when a lost battle goes on.
    SoundAndMusicManager::getInstance()->playMusic(0);
}

void BattleScene::onExit() {
    engine::Layer::onExit();
    SoundAndMusicManager::getInstance()->playMusic(1);
}

// Views and the process.

MovecellBehavour* BattleScene::getCellView(const MoveableCell* cell) const {
    // Works only for views added to the cell layer with the cell's id as tag, as each place here
    // that adds one does. The result is null for a null cell, for an unknown id and for a child
    // that is no cell view.
    return cell ? dynamic_cast<MovecellBehavour*>(_cellLayer->getChildByTag(cell->getCellId()))
                : nullptr;
}

size_t BattleScene::getGeneratedQueueLength(int column) const {
    // Looks up with find() because indexing would insert an entry, which a const method cannot do.
    auto found = _generatedQueues.find(column);
    return found == _generatedQueues.end() ? 0 : found->second.size();
}

void BattleScene::addActionCell(engine::Ref* node) {
    // Each listing needs a matching removeActionCell(), or the process goes on waiting for the
    // node. For cell views, onCellActionsOver() does the removal.
    if (ProcessBattle* process = battleProcess()) {
        process->getActionManager()->addActionNode(node);
    }
}

void BattleScene::removeActionCell(engine::Ref* node) {
    if (ProcessBattle* process = battleProcess()) {
        process->getActionManager()->removeActionNode(node);
    }
}

void BattleScene::releaseViews() {
    // Views outlive the scene while the process lists them: they must not call back here.
    if (!_cellLayer) {
        return;
    }
    // The delegate goes first, then the process's listing, so a view that lives on can no longer
    // report to this scene.
    for (const auto& child : _cellLayer->getChildren()) {
        if (auto* view = dynamic_cast<MovecellBehavour*>(child.get())) {
            view->setDelegate(nullptr);
            removeActionCell(view);
        }
    }
    // Queued views are normally children of the cell layer too; this pass also reaches any that
    // have left it while their queue still held them.
    for (auto& [column, queue] : _generatedQueues) {
        for (const auto& view : queue) {
            view->setDelegate(nullptr);
            removeActionCell(view.get());
        }
        queue.clear();
    }
}

void BattleScene::addCellView(MoveableCell* cell, const Vec2& position) {
    RefPtr<MovecellBehavour> view = MovecellBehavour::create(cell);
    // A cell for which no view can be made is skipped, and later getCellView() calls for it return
    // null.
    if (!view) {
        return;
    }
    // The id given as tag is the only link from the model's cell to this view.
    _cellLayer->addChild(view.get(), kCellZ, cell->getCellId());
    view->setDelegate(this);
    view->setPosition(convertGridPositionToGLPosition(position));
    view->startActionSequence();
}

void BattleScene::addBlockView(Block* block, const Vec2& position) {
    RefPtr<BlockBehaviour> view = BlockBehaviour::create(block);
    // Ice gets a z-order of its own, apart from the other blocks. No tag is set, because block
    // views are not looked up here.
    _cellLayer->addChild(view.get(), dynamic_cast<Ice*>(block) ? kIceZ : kBlockZ);
    view->setPosition(convertGridPositionToGLPosition(position));
}

void BattleScene::buildBoardViews() {
    Battle* battle = Battle::getInstance();
    // Set before the work so that the board is built once; later waits find the flag and skip
    // this. A battle must exist, which onWaitMove() has checked by finding its process.
    _viewsBuilt = true;
    for (int key : battle->getGridKeys()) {
        Grid* grid = battle->getGridByKey(key);
        if (grid->getCell()) {
            addCellView(grid->getCell(), grid->getPosition());
        }
    }
    addGateViews();
    for (int key : battle->getGridKeys()) {
        Grid* grid = battle->getGridByKey(key);
        for (const auto& block : grid->getBlocks()) {
            addBlockView(block.get(), grid->getPosition());
        }
    }
}

void BattleScene::addGateViews() {
    Battle* battle = Battle::getInstance();
    for (int key : battle->getGridKeys()) {
        Grid* grid = battle->getGridByKey(key);
        Gate* gate = grid->getGate();
        if (!gate) {
            continue;
        }
        if (dynamic_cast<BugGate*>(gate)) {
            RefPtr<engine::Sprite> hole = engine::Sprite::create(kBugHole);
            // The hole is drawn one row away from the gate's grid, so a gate at (3, 0) has it at
            // (3, -1). It hangs on the board, outside the clipped cell layer, hence the change of
            // coordinates.
            const Vec2 point = convertGridPositionToGLPosition(grid->getPosition() + Vec2(0, -1));
            hole->setPosition(_board->convertToNodeSpace(_cellLayer->convertToWorldSpace(point)));
            _board->addChild(hole.get(), kBugHoleZ);
        } else {
            BattleEffects::getInstance()->playGateway(*this, gate);
        }
    }
}

// Delegates.

bool BattleScene::getIfHandleCellTouch() {
    BattleControl* control = currentControl();
    // Without a control, or while it is closed, views are told not to handle touches.
    return control && control->getIsControlOpenning();
}

void BattleScene::onCellUnselected(MovecellBehavour*) {
    _selection->setVisible(false);
}

void BattleScene::onCellSelected(MovecellBehavour* view) {
    // The reference keeps the control alive until the call returns, even if the selection makes
    // the battle switch to another control.
    RefPtr<BattleControl> control(currentControl());
    if (control) {
        control->onCellSelected(view->getCell());
    }
}

void BattleScene::onCellMoveToGrid(MovecellBehavour* view, const GridPos& gridPosition) {
    RefPtr<BattleControl> control(currentControl());
    if (control) {
        control->onCellMoveToGridPos(view->getCell(), gridPosition);
    }
}

void BattleScene::onCellActionsOver(MovecellBehavour* view) {
    // Ends the wait begun by addActionCell(), so the process can take its next step once no other
    // node is listed.
    removeActionCell(view);
}

void BattleScene::onNewCellDropedToGeneratorGrid(MovecellBehavour* view, Grid* generator) {
    // The view stays in its column's queue while it enters and leaves it only here; that is what
    // holds the next one back. It is matched by pointer, so the call does nothing to the queue if
    // the view is not in it.
    auto& queue = _generatedQueues[static_cast<int>(generator->getPosition().x)];
    queue.remove_if(
        [view](const RefPtr<MovecellBehavour>& queued) { return queued.get() == view; });
    runNextGeneratedFruitAction(generator);
}

void BattleScene::runNextGeneratedFruitAction(Grid* generator) {
    auto& queue = _generatedQueues[static_cast<int>(generator->getPosition().x)];
    if (queue.empty()) {
        return;
    }
    MovecellBehavour* view = queue.front().get();
    // The front view is no longer waiting once it has started, so a repeated call cannot restart
    // its entry.
    if (!view->isWaitingForTurn()) {
        return; // Already entering.
    }
    // The view starts one row beyond the generator, for example at (4, 9) for a generator at (4,
    // 8), and drops in from there. The flag is cleared before the actions start, so that a call
    // made during them sees the view as entering.
    view->setPosition(convertGridPositionToGLPosition(generator->getPosition() + Vec2(0, 1)));
    view->setVisible(true);
    view->setWaitingForTurn(false);
    view->startActionSequence();
}

void BattleScene::onBattleControlGridSelected(BattleControl*, Grid* grid) {
    _selection->setVisible(true);
    _selection->setPosition(convertGridPositionToGLPosition(grid->getPosition()));
    BattleControl* control = currentControl();
    if (dynamic_cast<BattleControlFreeHand*>(control)) {
        // One free-hand effect is kept for the whole item, so choosing a second grid makes no new
        // one. The installed effects may return null, and then there is just the selection marker.
        if (grid->getFruit() && !_freeHand) {
            _freeHand = BattleEffects::getInstance()->playUseFreeHand(*this, grid->getFruit());
        }
    } else {
        // A selection under any other control means the free hand is over, so a leftover effect
        // goes.
        dropFreeHand();
    }
}

void BattleScene::onBattleControlGridUnselected(BattleControl*, Grid*) {
    _selection->setVisible(false);
    if (dynamic_cast<BattleControlFreeHand*>(currentControl())) {
        dropFreeHand();
    }
}

void BattleScene::dropFreeHand() {
    // Letting go of the reference is the whole clean-up; the effect must take its hands off the
    // screen when it is released.
    _freeHand = nullptr;
}

void BattleScene::openControl(bool open) {
    if (BattleControl* control = currentControl()) {
        control->setIsControlOpenning(open);
    }
}

// Reactions to the battle events.

void BattleScene::onWaitMove(BattleWaitMoveEvent*) {
    ProcessBattle* process = battleProcess();
    if (!process) {
        return;
    }
    // The first wait shows the board. Play may already have begun by then: an announcement
    // that cannot be shown lets it begin at once.
    if (!_viewsBuilt) {
        // The views are built from the model as it stands at the first wait, after which they
        // follow the events.
        buildBoardViews();
    }
    // Before play begins the control stays closed here, and onStateChange() opens it when the
    // state becomes kPlaying.
    if (process->getState() == ProcessBattle::kPlaying) {
        openControl(true);
    }
}

void BattleScene::onStateChange(BattleStateChangeEvent* event) {
    ProcessBattle* process = battleProcess();
    // The process's present state is preferred, since it may have moved on since the event was
    // made; the event's own state serves when there is no process.
    const int state = process ? process->getState() : event->getState();
    if (state == ProcessBattle::kPlaying) {
        openControl(true);
        if (event->getPreState() == ProcessBattle::kLost) {
            SoundAndMusicManager::getInstance()->playMusic(0);
        }
    } else if (state == ProcessBattle::kHarvest) {
        // Moves are closed for the harvest. States other than these two leave both control and
        // music as they are.
        openControl(false);
        SoundAndMusicManager::getInstance()->stopMusic();
    }
}

void BattleScene::onExchange(BattleExchangeCellEvent* event) {
    Grid* grid1 = event->getMoveGrid1();
    Grid* grid2 = event->getMoveGrid2();
    // Views are found through the cell each grid holds now and are sent to that same grid, so the
    // model must have swapped the cells before the event.
    MovecellBehavour* view1 = grid1 ? getCellView(grid1->getCell()) : nullptr;
    MovecellBehavour* view2 = grid2 ? getCellView(grid2->getCell()) : nullptr;
    // With either view absent neither moves, so no half swap is shown.
    if (!view1 || !view2) {
        return;
    }
    // Both are listed before either starts, so the process cannot go on after the first one ends.
    addActionCell(view1);
    addActionCell(view2);
    view1->runExchangeAction(convertGridPositionToGLPosition(grid1->getPosition()));
    view2->runExchangeAction(convertGridPositionToGLPosition(grid2->getPosition()));
}

void BattleScene::onCancelMove(BattleCancelMoveEvent*) {
    SoundAndMusicManager::getInstance()->playEffect("503_switch_fail.mp3");
}

void BattleScene::onCellMove(BattleCellMoveEvent* event) {
    Grid* to = event->getToGrid();
    // The cell already stands on its new grid, so it is looked up there; the old grid only
    // supplies the point the drop starts from.
    MovecellBehavour* view = to ? getCellView(to->getCell()) : nullptr;
    if (!view || !event->getFromGrid()) {
        return;
    }
    addActionCell(view);
    view->getDropHandler()->drop(
        MovecellBehavour::DropInfo(event->getFromGrid()->getPosition(), to->getPosition()));
}

void BattleScene::onGenerateNewCell(BattleGenerateNewCellEvent* event) {
    MoveableCell* cell = event->getCell();
    Grid* generator = event->getGrid();
    RefPtr<MovecellBehavour> view = cell && generator ? MovecellBehavour::create(cell) : nullptr;
    if (!view) {
        return;
    }
    _cellLayer->addChild(view.get(), kCellZ, cell->getCellId());
    view->setDelegate(this);
    // Hidden and marked as waiting until its turn comes. The mark must be set before
    // runNextGeneratedFruitAction(), which otherwise takes the view for one already entering and
    // returns.
    view->setVisible(false);
    view->setWaitingForTurn(true);
    // Listed at once, not at its turn, so that the process also waits for the views still in the
    // queue.
    addActionCell(view.get());
    view->getDropHandler()->generatedDrop(generator);
    auto& queue = _generatedQueues[static_cast<int>(generator->getPosition().x)];
    queue.push_back(view);
    // A length of one means the column was idle. If two cells come for one column, the first
    // starts now and the second, at length two, waits for onNewCellDropedToGeneratorGrid().
    if (queue.size() == 1) {
        runNextGeneratedFruitAction(generator);
    }
}

void BattleScene::onRemoveFruit(BattleRemoveFruitEvent* event) {
    // When the event says that the fruit was not removed, its view stays.
    if (!event->getIsFruitRemoved()) {
        return;
    }
    auto* view = dynamic_cast<FruitBehavour*>(getCellView(event->getFruit()));
    if (!view) {
        return;
    }
    addActionCell(view);
    GridGroup* group = event->getGridGroup();
    auto* sameColour = dynamic_cast<GridGroupSameColor*>(group);
    // A colour cleared without conversion draws its fruits towards the group's centre, with a
    // removal of its own and none of the delays below. Without a centre grid the plain removal is
    // used.
    if (sameColour && sameColour->getConvertion() == GridGroupSameColor::kConvertionNone &&
        group->getCenterGrid()) {
        view->runRemoveByPineappleAction(
            convertGridPositionToGLPosition(group->getCenterGrid()->getPosition()));
        return;
    }
    float delay = 0.0f;
    // The fruits wait for the group's effect: 0.8 seconds for an area, 0.5 for a row, column or
    // cross. Other groups, and a null one, give no delay.
    if (dynamic_cast<GridGroupArea*>(group)) {
        delay = 0.8f;
    } else if (dynamic_cast<GridGroupLineH*>(group) || dynamic_cast<GridGroupLineV*>(group) ||
               dynamic_cast<GridGroupCross*>(group)) {
        delay = 0.5f;
    }
    if (delay > 0) {
        // Queued ahead of the removal, so the pause comes before it in the view's sequence.
        view->queueAction(engine::DelayTime::create(delay));
    }
    view->runRemoveAction();
}

void BattleScene::onRemoveFruitGroup(BattleRemoveFruitGroupEvent* event) {
    static constexpr const char* kComboSounds[] = {
        "708_combo1.mp3", "709_combo2.mp3", "710_combo3.mp3", "711_combo4.mp3", "712_combo5.mp3"};
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    const int combo = Battle::getInstance() ? Battle::getInstance()->getCombo() : 1;
    // Clamped to the five sounds: a combo of 7 uses index 4, and a combo of 0 uses index 0.
    sound->playEffect(kComboSounds[std::clamp(combo, 1, 5) - 1]);
    const int k = std::rand() % 3;
    // The number and the suffix move together: k = 1 gives "714_swipe2.mp3", and the range runs
    // from 713 to 715.
    sound->playEffect("71" + std::to_string(k + 3) + "_swipe" + std::to_string(k + 1) + ".mp3");
    FruitGroup* group = event->getFruitGroup();
    if (!group) {
        return;
    }
    FruitGroupLineList lines;
    // Fills the list with the group's removable lines, so a group that removes two lines at once
    // plays two effects.
    group->getRemovebleLines(lines);
    for (const auto& line : lines) {
        BattleEffects::getInstance()->playFruitGroupLine(*this, line.get());
    }
}

void BattleScene::onRemoveGridsGroup(BattleRemoveGridsGroupEvent* event) {
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    sound->playEffect("311_harvest_time_match.mp3");
    GridGroup* group = event->getGridGroup();
    if (auto* sameColour = dynamic_cast<GridGroupSameColor*>(group)) {
        // A converting group has no blast of its own here; onConvertByPineapple() shows a flight
        // to each grid it is told of.
        if (sameColour->getConvertion() != GridGroupSameColor::kConvertionNone) {
            sound->playEffect("208_king_vs_line.mp3");
            return;
        }
        BattleEffects::getInstance()->playGridGroup(*this, group);
        sound->playEffect("202_king_blast.mp3");
    } else if (dynamic_cast<GridGroupWholeWorld*>(group)) {
        sound->playEffect("202_king_blast.mp3");
    } else if (group) {
        BattleEffects::getInstance()->playGridGroup(*this, group);
    }
}

void BattleScene::onFruitConvertion(BattleFruitConvertionEvent* event) {
    if (MovecellBehavour* previous = getCellView(event->getPrevioursFruit())) {
        addActionCell(previous);
        // The old view goes without the usual removal animation, but the process still waits until
        // it is gone. This happens even if no new view can be made below.
        previous->queueRemoval();
        previous->startActionSequence();
    }
    Fruit* fruit = event->getConvertToFruit();
    Grid* grid = event->getConvertGrid();
    auto* special = dynamic_cast<SpecialFruit*>(fruit);
    RefPtr<SpecialFruitBehavour> view =
        special && grid ? SpecialFruitBehavour::create(special) : nullptr;
    if (!view) {
        return;
    }
    _cellLayer->addChild(view.get(), kCellZ, fruit->getCellId());
    const int type = fruit->getType();
    // Types other than the multicolour and the area one share the line sound.
    SoundAndMusicManager::getInstance()->playEffect(type == Fruit::kMultiColorType
                                                        ? "201_king_create.mp3"
                                                    : type == Fruit::kArea ? "205_square_create.mp3"
                                                                           : "203_line_create.mp3");
    view->setDelegate(this);
    view->setPosition(convertGridPositionToGLPosition(grid->getPosition()));
    view->startActionSequence();
}

void BattleScene::onConvertByPineapple(BattleFruitConvertByPineappleEvent* event) {
    if (event->getPineappleGrid() && event->getConvertGrid()) {
        BattleEffects::getInstance()->playFruitConvertion(
            *this, event->getConvertGrid(),
            getGridPointInScene(event->getPineappleGrid()->getPosition()));
    }
}

void BattleScene::onConvertRemainderStep(BattleConvertRemainderStepEvent* event) {
    if (event->getConvertGrid()) {
        // The flight starts from the HUD's limit bar, whose position comes in world coordinates
        // and has to be converted.
        BattleEffects::getInstance()->playFruitConvertion(
            *this, event->getConvertGrid(), worldToScene(_uiLayer->getLevelLimitBarPosition()));
    }
}

void BattleScene::onPlusTime(BattlePlusTimeEvent* event) {
    MovecellBehavour* view = getCellView(event->getFruit());
    if (!view) {
        return;
    }
    RefPtr<BattleScene> self(this);
    RefPtr<MovecellBehavour> held(view);
    // The effect runs as a step of the view's own queue, and the point is read at that moment, so
    // it starts from where the fruit then is. The captured references keep scene and view alive
    // until the step has run.
    view->queueAction(engine::CallFunc::create([self, held] {
        const Vec2 from =
            self->worldToScene(held->getParent()->convertToWorldSpace(held->getPosition()));
        BattleEffects::getInstance()->playPlusTime(
            *self, from, self->worldToScene(self->_uiLayer->getLevelLimitBarPosition()));
        SoundAndMusicManager::getInstance()->playEffect("212_plus_5_secends.mp3");
    }));
    view->startActionSequence();
}

void BattleScene::onRemainderTargetChange(BattleRemainderTargetChangeEvent* event) {
    // A change with no source grid has nowhere to fly from and shows nothing here.
    if (Grid* source = event->getSourceGrid()) {
        BattleEffects::getInstance()->playPlusTime(
            *this, getGridPointInScene(source->getPosition()),
            worldToScene(_uiLayer->getLevelTargetBarPosition(event->getTargetIndex())));
    }
}

void BattleScene::onScoreChange(BattleScoreChangeEvent* event) {
    // Points without a centre grid get no pop and no stars.
    if (Grid* centre = event->getCenterGrid()) {
        playScorePop(event->getChangeScore(), getGridPointInScene(centre->getPosition()));
    }
}

void BattleScene::playScorePop(int score, const Vec2& position) {
    // The digits picture is cut into cells of 15 by 22, starting at '0', so it can show a score's
    // digits but no sign or separator.
    RefPtr<engine::LabelAtlas> label =
        engine::LabelAtlas::create(std::to_string(score), kScorePopDigits, 15, 22, '0');
    if (label) {
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setScale(0);
        label->setPosition(position);
        addChild(label.get(), 99);
        // Growing for 0.5 seconds and holding for 0.3 makes 0.8, the same as the climb of 32
        // beside it, so the label is removed just as both end.
        RefPtr<engine::FiniteTimeAction> grow = engine::Sequence::create(
            engine::ActionEase::elasticOut(engine::ScaleTo::create(0.5f, 1.0f).get(), 0.3f),
            engine::DelayTime::create(0.3f));
        label->runAction(engine::Sequence::create(
            engine::Spawn::create(grow, engine::MoveBy::create(0.8f, Vec2(0, 32))),
            engine::RemoveSelf::create()));
    }
    // Outside the check, so the stars play even when the label could not be made.
    BattleEffects::getInstance()->playScoreStars(*this, position);
}

void BattleScene::onNewMud(BattleCreateNewMudBesideEvent* event) {
    // Mud that appears during play gets its view here, since buildBoardViews() covers only the
    // blocks present at the start.
    if (event->getMud() && event->getGrid()) {
        addBlockView(event->getMud(), event->getGrid()->getPosition());
    }
}

void BattleScene::onNewCirrus(BattleCreateNewCirrusEvent* event) {
    if (event->getPurpleCirrus() && event->getGrid()) {
        addBlockView(event->getPurpleCirrus(), event->getGrid()->getPosition());
    }
}

void BattleScene::onAlertMoveable(BattleAlertMoveableFruitEvent* event) {
    SoundAndMusicManager::getInstance()->playEffect("504_switch_tip.mp3");
    for (const auto& fruit : event->getMoveableFruits()) {
        // Fruits whose view is absent are passed over; the hint sound has been played by then in
        // any case.
        if (auto* view = dynamic_cast<FruitBehavour*>(getCellView(fruit.get()))) {
            view->runAlertMoveAction();
        }
    }
}

void BattleScene::onUseScoop(BattleUseScoopEvent* event) {
    if (Fruit* fruit = event->getFruit()) {
        // The view handed over may be null, so an effect must check it before use.
        BattleEffects::getInstance()->playUseScoop(*this, fruit, getCellView(fruit));
    }
}

void BattleScene::onUsePineapple(BattleUsePineappleEvent* event) {
    if (event->getPineapple()) {
        BattleEffects::getInstance()->playUsePineapple(*this, event->getPineapple());
    }
}

void BattleScene::onUseFreeHand(BattleUseFreeHandEvent* event) {
    if (_freeHand) {
        // The local reference keeps the hand alive while it moves, even if dropFreeHand() is
        // reached during the call.
        RefPtr<BattleFreeHand> hand = _freeHand;
        hand->moveTo(event->getFruit2());
    }
}

void BattleScene::onChangeControl(BattleChangeControlEvent* event) {
    // Covers a free hand that ends without a grid being unselected; otherwise its effect would
    // stay on the screen.
    if (event->getPreControlType() == BattleControl::kFreeHand) {
        dropFreeHand();
    }
    if (BattleControl* control = currentControl()) {
        // init() set the delegate only on the control of that time, so the one now current has to
        // be given it too, or its selections would not be shown.
        control->setUIDelegate(this);
    }
}

// The screen shake and the corner flashes.

void BattleScene::runShakeScreenAction(int colour, float delay) {
    // The whole screen this board is on shakes.
    engine::Node* scene = getParent();
    if (!scene) {
        return;
    }
    // A shake still running is broken off at some offset; going back to the origin first keeps
    // overlapping shakes from leaving the screen out of place. All other actions on the scene stop
    // as well.
    scene->setPosition(0, 0);
    scene->stopAllActions();
    RefPtr<engine::FiniteTimeAction> shake = engine::Sequence::create(
        engine::MoveTo::create(0.05f, Vec2(0, 10)), engine::MoveTo::create(0.1f, Vec2(0, -20)),
        engine::MoveTo::create(0.05f, Vec2(0, 0)));
    // One shake takes 0.05 + 0.1 + 0.05 = 0.2 seconds and ends at the origin, so three take 0.6,
    // as long as a corner's fades and last pause together.
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                              engine::Repeat::create(shake.get(), 3)));
    static const Vec2 kCorners[] = {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    static const engine::Color3B kTints[] = {{255, 0, 0}, {255, 102, 0},  {255, 255, 0},
                                             {1, 234, 0}, {20, 175, 255}, {255, 234, 234}};
    const engine::Size win = winSize();
    for (int i = 0; i < 4; ++i) {
        RefPtr<engine::Sprite> corner = engine::Sprite::create(kCorner);
        // Each corner uses the same picture, turned about its own anchor corner by a further 90
        // degrees: i = 2 gives 180 degrees at the point (width, height).
        corner->setAnchorPoint(Vec2(0, 0));
        corner->setRotation(static_cast<float>(i) * 90.0f);
        corner->setPosition(kCorners[i].x * win.width, kCorners[i].y * win.height);
        // Only 0 to 5 have a tint; the multicolour fruit's 7, or a negative value, leaves the
        // picture in its own colours and avoids reading past the table.
        if (colour >= 0 && colour < 6) {
            corner->setColor(kTints[colour]);
        }
        // Starts invisible, so that nothing shows during the delay before the flash.
        corner->setOpacity(0);
        scene->addChild(corner.get(), 100);
        corner->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::FadeTo::create(0.24f, 255),
            engine::FadeTo::create(0.12f, 0), engine::DelayTime::create(0.24f),
            engine::RemoveSelf::create()));
    }
}
