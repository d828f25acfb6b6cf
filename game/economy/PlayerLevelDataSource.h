#pragma once

// The levels' side of the economy: the saved stars and best scores behind the player's level
// events, the level being played and its second chance. They live in the level objects, which
// the levels subsystem builds on top of this one; LevelManager implements this, and whoever
// makes a level event hands it the levels it reads and writes.
class PlayerLevelDataSource {
public:
    virtual ~PlayerLevelDataSource() = default;

    virtual bool hasLevel(int levelId) = 0;
    // The stars a score earns on the level (0 to 3).
    virtual int getStarByScore(int levelId, int score) = 0;
    // The saved star value: -2 locked, -1 locked by stars, 0 open, 1 to 3 won.
    virtual int getLevelStar(int levelId) = 0;
    virtual void setLevelStar(int levelId, int star) = 0;
    virtual int getLevelMaxScore(int levelId) = 0;
    virtual void setLevelMaxScore(int levelId, int score) = 0;
    // The star value copied when the level was made or its battle began.
    virtual int getPrevioursStar(int levelId) = 0;
    // The stars of every won level.
    virtual int getTotalStar() = 0;
    // The level being played; outside a battle, the level the player has reached.
    virtual int getCurrentLevelId() = 0;
    // A bought second chance: the running level's limit (of that type) gets more moves or time.
    virtual void reliveLevelLimit(int limitType) = 0;
};
