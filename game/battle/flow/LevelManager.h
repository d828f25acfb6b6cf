#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/BattleModelTypes.h"
#include "game/economy/PlayerLevelDataSource.h"

#include <unordered_map>
#include <vector>

class Level;

// Every level of the "Level" table, with the progress the save holds for it: the order of
// the levels, the player's total of stars and the level to offer next. While it exists it is
// the source of level records that the player's level events change.
class LevelManager : public engine::Ref, public PlayerLevelDataSource {
public:
    static LevelManager* getInstance();
    static void destoryInstance();

    // Joins the levels to the save: "Level" rows are recreated as levels when a save loads,
    // the manager is brought up in its place of the launch order, and every change of a
    // level's record is saved. Start-up calls it once, before the save is loaded.
    static void registerWithSaveSystem();

    Level* getLevelByLevelId(int levelId) const;
    void getSortedLevelIds(std::vector<int>& out) const;
    // The first level, in order, whose star value is 0 or below; the last level when all are
    // won; -1 without levels.
    int getFirstOpenAndUnlockedLevelId() const;
    // The first level, in order, whose star value is exactly 0, or -1.
    int getTeachLevelId() const;

    // The records behind the player's level events.
    bool hasLevel(int levelId) override;
    int getStarByScore(int levelId, int score) override;
    int getLevelStar(int levelId) override;
    void setLevelStar(int levelId, int star) override;
    int getLevelMaxScore(int levelId) override;
    void setLevelMaxScore(int levelId, int score) override;
    int getPrevioursStar(int levelId) override;
    int getCurrentLevelId() override;
    void reliveLevelLimit(int limitType) override;
    // The sum of the star values of 0 and above.
    int getTotalStar() override;

private:
    LevelManager();
    ~LevelManager() override;

    void addLevel(int levelId);

    std::unordered_map<int, RefPtr<Level>> _levels;
    std::vector<int> _sortedIds;
};
