/*
 * Builds a level from its table record and supplies a battle with the grids, gates, blocks and
 * cells of its board. The constructor fixes star thresholds, target and limit, using defaults
 * wherever the record gives nothing usable. initBattleData then loads the map and the refresh list
 * before it starts the target and the limit; the board calls read the map layers, and fruits come
 * from the supply wherever the map names no cell. clearBattleData ends that use but keeps the
 * objects for the next battle. Between battles the level reacts to wins of lower levels and opens
 * itself through an event.
 */
#include "game/battle/flow/Level.h"

#include "engine/base/Log.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/BattleElement.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/Bug.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Gate.h"
#include "game/battle/model/GatewayExit.h"
#include "game/battle/model/GridNormal.h"
#include "game/battle/model/LevelLimit.h"
#include "game/battle/model/LevelLimitMovement.h"
#include "game/battle/model/LevelLimitTime.h"
#include "game/battle/model/LevelTarget.h"
#include "game/battle/model/LevelTargetKillBug.h"
#include "game/battle/model/LevelTargetScore.h"
#include "game/battle/model/LevelText.h"
#include "game/core/EventCenter.h"
#include "game/core/Random.h"
#include "game/data/LevelData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/PlayerLevelChangeEvent.h"
#include "game/economy/PlayerLevelWinEvent.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* TAG = "Level";
// Marks a position that starts without a cell. This differs from tile 0, which names nothing and
// so gets a fruit from the supply.
constexpr int kEmptyCellId = -1;
// The target of a level whose record cannot make one, when its star thresholds cannot name
// a score either.
constexpr int kDefaultTargetScore = 1000;

// Negative ids must be dropped before the cast, since -1 as unsigned would be a huge number.
bool isBlockId(int id) {
    return id > 0 && id < 10000 && elementIdDigit(static_cast<unsigned>(id), 4) == 2;
}

} // namespace

RefPtr<Level> Level::create(int levelId) {
    return engine::makeAutoreleased<Level>(levelId);
}

Level::Level(int levelId) : _levelId(levelId) {
    // A missing record and a record of another class both end as null here, so each later use of
    // _levelData checks it first.
    _levelData = dynamic_cast<LevelData*>(
        PrototypeDataManager::getInstance()->getDataEntity("Level", levelId));
    if (!_levelData) {
        ORCHARD_LOGW(TAG, "level %d has no record; it plays with defaults", levelId);
    }
    // The thresholds come first because makeTargetAndLimit may use the first one as its default
    // target score.
    readStarScores();
    makeTargetAndLimit();
    _previousStar = _star;
}

Level::~Level() = default;

void Level::readStarScores() {
    // Every win earns at least a star, so damaged thresholds never block the way on.
    _starScores = {0, INT_MAX, INT_MAX};
    std::vector<int> values;
    const std::string text = _levelData ? _levelData->getStarScore() : "";
    // Parsing goes into a separate list, so a text with two numbers, or one that fails halfway,
    // leaves the defaults above untouched.
    if (readLevelIntList(text, ",", values) && values.size() == 3) {
        std::copy(values.begin(), values.end(), _starScores.begin());
    } else if (_levelData) {
        ORCHARD_LOGW(TAG, "level %d: star scores \"%s\" are not three numbers; any win is one star",
                     _levelId, text.c_str());
    }
}

void Level::makeTargetAndLimit() {
    if (_levelData) {
        _levelTarget = LevelTarget::createLevelTarget(_levelData->getTargetType(),
                                                      _levelData->getTargetList());
        _levelLimit = LevelLimit::createLevelLimit(_levelData->getLevelLimit());
    }
    if (!_levelTarget) {
        // With thresholds 3000, 5000 and 8000 the substitute target is 3000; with the default
        // first threshold of 0 it is 1000, as a target of 0 would be no task.
        const int score = _starScores[0] > 0 ? _starScores[0] : kDefaultTargetScore;
        ORCHARD_LOGW(TAG, "level %d: no usable target; a score target of %d instead", _levelId,
                     score);
        _levelTarget = engine::makeAutoreleased<LevelTargetScore>(score);
    }
    if (!_levelLimit) {
        ORCHARD_LOGW(TAG, "level %d: no usable limit; %d moves instead", _levelId, kDefaultMoves);
        _levelLimit = engine::makeAutoreleased<LevelLimitMovement>(kDefaultMoves);
    }
    // A borrowed pointer into _levelLimit, null for other kinds of limit. Code that replaces
    // _levelLimit must set this again.
    _timeLimit = dynamic_cast<LevelLimitTime*>(_levelLimit.get());
}

int Level::getLevelType() const {
    return _levelData ? _levelData->getLevelType() : 0;
}

int Level::getUnlockStars() const {
    return _levelData ? _levelData->getUnlockStar() : 0;
}

int Level::getStarScore(int i) const {
    return i >= 1 && i <= 3 ? _starScores[static_cast<size_t>(i - 1)] : 0;
}

// The first threshold missed decides, and equality counts as reached. With 1000, 2000 and 3000, a
// score of 2000 passes two and returns 2. The thresholds are expected to rise, as nothing sorts
// them.
int Level::getStarByScore(int score) const {
    for (int i = 1; i <= 3; ++i) {
        if (score < getStarScore(i)) {
            return i - 1;
        }
    }
    return kMaxStar;
}

void Level::setStar(int star) {
    _star = std::clamp(star, kStarLocked, kMaxStar);
}

void Level::setMaxScore(int score) {
    _maxScore = std::max(score, 0);
}

void Level::decode(const engine::VariantMap& row) {
    // A row that lacks a key keeps the value the level has; values out of range are brought
    // into it, so a damaged row cannot give stars that were never won.
    if (auto star = row.find("star"); star != row.end()) {
        setStar(star->second.asInt());
        // A difference after setStar means the value was clamped: a saved 7 is now 3, so the
        // warning prints the saved number and not _star.
        if (_star != star->second.asInt()) {
            ORCHARD_LOGW(TAG, "level %d: saved star %d out of range", _levelId,
                         star->second.asInt());
        }
    }
    if (auto maxScore = row.find("maxScore"); maxScore != row.end()) {
        setMaxScore(maxScore->second.asInt());
    }
    _previousStar = _star;
}

void Level::encode(engine::VariantMap& row) {
    row["star"] = _star;
    row["maxScore"] = _maxScore;
}

void Level::initBattleData() {
    // Kept before play starts, so getPrevioursStar still gives the old value after a win has
    // raised _star.
    _previousStar = _star;
    // Called even when getMap has loaded the map already, so each battle starts with a newly drawn
    // colour offset.
    loadMap();
    initFruitRefreshData();
    _levelTarget->onLevelStart();
    _levelLimit->onLevelStart();
    addEventObserver();
}

// The target and the limit are told to finish but not released: the constructor makes them once,
// and the next battle starts the same objects again.
void Level::clearBattleData() {
    clearMap();
    clearFruitRefreshData();
    _levelTarget->onLevelFinish();
    _levelLimit->onLevelFinish();
}

void Level::loadMap() {
    _fruitSupply.setColorOffset(getRandom(6));
    _map.load(_levelId);
    // Set whatever the load gave, so getMap does not try again before clearMap.
    _isMapLoaded = true;
}

engine::TmxMap* Level::getMap() {
    // A second load in mid-battle would draw another colour offset, and cells made later would no
    // longer match those already on the board.
    if (!_isMapLoaded) {
        loadMap();
    }
    return _map.getMap();
}

void Level::clearMap() {
    // The parsed map stays with the level for its next battle (LevelMap::load keeps it while
    // its file reads the same); only the battle's use of it ends.
    _isMapLoaded = false;
}

Vec2 Level::convertGridPositionToMapPosition(const Vec2& position) const {
    return _map.convertGridPositionToMapPosition(position);
}

// An empty tile is normal and fails silently; a tile with no element or several fails with a
// warning. The id is written only on success.
bool Level::getSingleElementId(const char* layerName, const Vec2& position, int& id) const {
    const int tile = _map.getTileAt(layerName, position);
    if (tile == 0) {
        return false;
    }
    std::vector<int> ids;
    if (!LevelMap::getElementIdsOfTile(tile, ids) || ids.size() != 1) {
        ORCHARD_LOGW(TAG, "level %d: tile %d of %s at (%g,%g) names no single map element",
                     _levelId, tile, layerName, position.x, position.y);
        return false;
    }
    id = ids.front();
    return true;
}

// The shape layer decides whether the position exists at all; the kind layer only refines it. A
// shape without a kind is a normal grid, while a kind that cannot be made leaves a hole.
RefPtr<Grid> Level::getGrid(const Vec2& position) const {
    if (_map.getTileAt(LevelMap::kShapeLayerName, position) == 0) {
        return nullptr;
    }
    if (_map.getTileAt(LevelMap::kGridKindLayerName, position) == 0) {
        return engine::makeAutoreleased<GridNormal>(position);
    }
    int id = 0;
    if (!getSingleElementId(LevelMap::kGridKindLayerName, position, id)) {
        return nullptr;
    }
    // The sign is checked before the cast to unsigned; an id of 0 or below falls through to the
    // warning.
    RefPtr<Grid> grid = id > 0 ? Grid::createGrid(static_cast<unsigned>(id), position) : nullptr;
    if (!grid) {
        ORCHARD_LOGW(TAG, "level %d: element %d at (%g,%g) is no grid", _levelId, id, position.x,
                     position.y);
    }
    return grid;
}

RefPtr<Gate> Level::getGate(Grid* grid) const {
    int id = 0;
    if (!grid || !getSingleElementId(LevelMap::kGateLayerName, grid->getPosition(), id)) {
        return nullptr;
    }
    RefPtr<Gate> gate = id > 0 ? Gate::createGate(grid, static_cast<unsigned>(id)) : nullptr;
    if (!gate) {
        ORCHARD_LOGW(TAG, "level %d: element %d is no gate", _levelId, id);
        return nullptr;
    }
    // The portal links are keyed by the exit's grid key and hold the entrance's key as text, which
    // is read back into a number and then a position. An exit without a readable link is still
    // placed, but gets no entrance.
    if (auto* exit = dynamic_cast<GatewayExit*>(gate.get())) {
        auto link = getPortalLinks().find(grid->getGridKey());
        int entrance = 0;
        if (link != getPortalLinks().end() && LevelMap::readGridKey(link->second, entrance)) {
            exit->setEnterGridPos(MapTile::getGridPositionByKey(entrance));
        } else {
            ORCHARD_LOGW(TAG, "level %d: portal exit %d has no entrance", _levelId,
                         grid->getGridKey());
        }
    }
    grid->setGate(gate);
    return gate;
}

void Level::getBlocks(Grid* grid) const {
    // A null grid is treated like an empty tile, so the loop below can rely on having a grid.
    const int tile = grid ? _map.getTileAt(LevelMap::kBlockLayerName, grid->getPosition()) : 0;
    if (tile == 0) {
        return;
    }
    std::vector<int> ids;
    if (!LevelMap::getElementIdsOfTile(tile, ids)) {
        ORCHARD_LOGW(TAG, "level %d: block tile %d names no map element", _levelId, tile);
        return;
    }
    // The order of the ids is the order of the stack. A bad id drops only itself: of three ids
    // with a bad middle one, the first and third are still added.
    for (int id : ids) {
        RefPtr<Block> block =
            isBlockId(id) ? Block::createBlock(static_cast<unsigned>(id)) : nullptr;
        if (block) {
            grid->addBlock(block);
        } else {
            ORCHARD_LOGW(TAG, "level %d: element %d is no block; skipped", _levelId, id);
        }
    }
}

// An explicit empty id gives null. No tile, an ambiguous tile or an id that makes no cell all lead
// to a fruit from the initial supply, so a damaged tile does not leave a gap. Only cells made from
// the map get the initial flag here.
RefPtr<MoveableCell> Level::getInitalMoveCell(const Vec2& position) {
    int id = 0;
    if (getSingleElementId(LevelMap::kCellLayerName, position, id)) {
        if (id == kEmptyCellId) {
            return nullptr;
        }
        if (RefPtr<MoveableCell> cell = makeMapCell(id)) {
            cell->setIsInitalCall(true);
            return cell;
        }
    }
    return getNextInitalMovecell();
}

RefPtr<MoveableCell> Level::makeMapCell(int elementId) {
    if (elementId == static_cast<int>(Bug::kElementId)) {
        // When the target is to kill bugs, the bug comes from the target itself, which is also
        // told when a bug is expelled; other levels get an independent one.
        if (auto* killBug = dynamic_cast<LevelTargetKillBug*>(_levelTarget.get())) {
            return RefPtr<MoveableCell>(killBug->getInitalBug());
        }
        return engine::makeAutoreleased<Bug>();
    }
    if (elementId <= 0) {
        return nullptr;
    }
    // The last digit is the colour and the rest the kind. For 1003 the division leaves 1000, and
    // if shift turns 3 into 5 the result is 1005: same kind, other colour.
    const int shifted = elementId / 10 * 10 + _fruitSupply.shift(elementId % 10);
    RefPtr<BattleElement> element =
        BattleElement::createBattleElement(static_cast<unsigned>(shifted));
    auto cell = engine::dynamic_pointer_cast<MoveableCell>(element);
    if (!cell) {
        ORCHARD_LOGW(TAG, "level %d: element %d is no cell", _levelId, elementId);
    }
    return cell;
}

RefPtr<Fruit> Level::makeFruit(int color) const {
    RefPtr<Fruit> fruit = engine::makeAutoreleased<Fruit>(color);
    // The time limit is asked anew for each fruit whether it adds time; without such a limit the
    // fruit keeps its own default.
    if (_timeLimit) {
        fruit->setIsAddTime(_timeLimit->getIsAddTime());
    }
    return fruit;
}

RefPtr<MoveableCell> Level::getNextInitalMovecell() {
    const int color = _fruitSupply.takeInitialColor();
    // A negative colour means the supply has nothing to give, as before initFruitRefreshData or
    // after clearFruitRefreshData.
    if (color < 0) {
        ORCHARD_LOGE(TAG, "level %d: a fruit was asked for outside a battle", _levelId);
        return nullptr;
    }
    return makeFruit(color);
}

RefPtr<MoveableCell> Level::getNextRefreshMovecell() {
    // The target goes first, so it can drop its own cells in during refill; no colour is drawn
    // from the supply when it does.
    if (RefPtr<MoveableCell> cell = _levelTarget->refreshMovecell()) {
        return cell;
    }
    const int color = _fruitSupply.drawRefreshColor();
    if (color < 0) {
        ORCHARD_LOGE(TAG, "level %d: a fruit was asked for outside a battle", _levelId);
        return nullptr;
    }
    return makeFruit(color);
}

int Level::getRandomFruitColor() const {
    const int color = _fruitSupply.drawAnyColor();
    if (color < 0) {
        ORCHARD_LOGE(TAG, "level %d: a colour was asked for outside a battle", _levelId);
        // Callers expect a colour and have no null to test, so the failure is logged and colour 0
        // stands in.
        return 0;
    }
    return color;
}

void Level::initFruitRefreshData() {
    const std::string list = _levelData ? _levelData->getRefreshList() : "";
    if (!_fruitSupply.readRefreshList(list)) {
        ORCHARD_LOGW(TAG, "level %d: refresh list \"%s\" has no usable item; colours 0 to 4",
                     _levelId, list.c_str());
        _fruitSupply.useDefaultEntries();
    }
}

void Level::clearFruitRefreshData() {
    _fruitSupply.clear();
}

void Level::addEventObserver() {
    Event_NS::EventCenter::getInstance()->addObserver(this, &Level::onLevelWinEventHappened);
}

// Reacts to a win on any lower level, not just the one before, because a win elsewhere may bring
// the stars this level waits for. The previous level's record must already hold its win when this
// runs.
void Level::onLevelWinEventHappened(PlayerLevelWinEvent* event) {
    if (event->getLevelId() >= _levelId || _star >= kStarOpen) {
        return;
    }
    Level* previous = LevelManager::getInstance()->getLevelByLevelId(_levelId - 1);
    if (!previous || previous->getStar() <= kStarOpen) {
        return;
    }
    // If 30 stars are needed, a total of 28 makes the level wait at -1, and a later win that
    // brings 30 opens it at 0.
    const int star = event->getTotalStar() < getUnlockStars() ? kStarWaitingForStars : kStarOpen;
    // A waiting level that still lacks stars keeps its value and raises no event. Real changes go
    // through the event and not setStar, because the save system registers that event class.
    if (star != _star) {
        PlayerLevelChangeEvent::create(*LevelManager::getInstance(), _levelId, star, _maxScore)
            ->happen();
    }
}
