#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/BattleModelTypes.h"
#include "game/battle/model/Gate.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/LevelFruitSupply.h"
#include "game/battle/model/LevelMap.h"
#include "game/core/EventObserver.h"
#include "game/data/SaveDataTarget.h"

#include <array>
#include <string>

class LevelData;
class LevelLimit;
class LevelLimitTime;
class LevelTarget;
class PlayerLevelWinEvent;

// One playable level: its record, its saved progress (stars and best score), its target and
// limit, and, while a battle on it runs, its tile map and fruit colours, from which the board
// is built and refilled. Levels live for the whole run inside LevelManager.
//
// Star values: -2 locked (the previous level is not won), -1 reachable but waiting for enough
// stars in total, 0 open, 1 to 3 won with that many stars.
class Level : public engine::Ref, public SaveDataTarget, public Event_NS::EventObserver {
public:
    static constexpr int kFirstLevelId = 10001;
    static constexpr const char* kSaveTableName = "Level";
    static constexpr const char* kMapSideLayerName = "layer6";
    static constexpr int kStarLocked = -2;
    static constexpr int kStarWaitingForStars = -1;
    static constexpr int kStarOpen = 0;
    static constexpr int kMaxStar = 3;
    // What a level gets when its record cannot make a limit.
    static constexpr int kDefaultMoves = 20;

    static RefPtr<Level> create(int levelId);
    explicit Level(int levelId);
    ~Level() override;

    virtual LevelLimit* getLevelLimit() const { return _levelLimit.get(); }
    virtual LevelTarget* getLevelTarget() const { return _levelTarget.get(); }
    virtual int getPrevioursStar() const { return _previousStar; }
    void decode(const engine::VariantMap& row) override;
    void encode(engine::VariantMap& row) override;

    int getLevelId() const { return _levelId; }
    int getLevelType() const;
    int getUnlockStars() const;
    // The i-th star threshold, i from 1 to 3.
    int getStarScore(int i) const;
    int getStarByScore(int score) const;
    int getStar() const { return _star; }
    void setStar(int star);
    int getMaxScore() const { return _maxScore; }
    void setMaxScore(int score);

    void initBattleData();
    void clearBattleData();
    void loadMap();
    // Loads the map first if it has not been loaded; none when the level has no usable map.
    engine::TmxMap* getMap();
    void clearMap();

    // Board building, per position; none where the map leaves a hole.
    RefPtr<Grid> getGrid(const Vec2& position) const;
    // Puts the map's gate on the grid and returns it, or none.
    RefPtr<Gate> getGate(Grid* grid) const;
    // Puts the map's block stack on the grid, bottom first.
    void getBlocks(Grid* grid) const;
    // The cell the map places at a position, or a fruit of the balanced initial supply.
    RefPtr<MoveableCell> getInitalMoveCell(const Vec2& position);

    RefPtr<MoveableCell> getNextInitalMovecell();
    RefPtr<MoveableCell> getNextRefreshMovecell();
    int getRandomFruitColor() const;
    void initFruitRefreshData();
    void clearFruitRefreshData();
    const LevelFruitSupply& getFruitSupply() const { return _fruitSupply; }
    int getColorOffset() const { return _fruitSupply.getColorOffset(); }

    Vec2 convertGridPositionToMapPosition(const Vec2& position) const;
    const std::unordered_map<int, std::string>& getPortalLinks() const {
        return _map.getPortalLinks();
    }

    void addEventObserver();
    void onLevelWinEventHappened(PlayerLevelWinEvent* event);

private:
    void makeTargetAndLimit();
    void readStarScores();
    RefPtr<MoveableCell> makeMapCell(int elementId);
    RefPtr<Fruit> makeFruit(int color) const;
    // The single element id of a tile of a layer at a position, or false.
    bool getSingleElementId(const char* layerName, const Vec2& position, int& id) const;

    const int _levelId;
    RefPtr<LevelData> _levelData;
    RefPtr<LevelLimit> _levelLimit;
    // _levelLimit when it is a time limit: every new fruit asks, and a failed dynamic_cast
    // compares class names.
    LevelLimitTime* _timeLimit = nullptr;
    RefPtr<LevelTarget> _levelTarget;
    std::array<int, 3> _starScores{};
    int _star = kStarLocked;
    int _maxScore = 0;
    int _previousStar = kStarLocked;
    LevelMap _map;
    bool _isMapLoaded = false;
    LevelFruitSupply _fruitSupply;
};
