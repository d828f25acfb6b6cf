#pragma once

// The fixture levels (tests/fixtures/levels: records in levels.json, tile maps in map/) and
// battles built from them the way the battle's first step builds a board.

#include "game/battle/flow/Level.h"
#include "support/BoardFixture.h"

#include <string>

// Puts the fixture records into the data store and the fixture maps on the search path.
void loadFixtureLevels();
// A tile map in memory under "map/<level id>.tmx", for damaged maps; `layers` is the XML of
// the map's layer elements.
void addMemoryMap(int levelId, int size, const std::string& layers);
// A CSV layer of `size` x `size` tiles from rows of space-separated tile ids ("." for 0),
// top row first, placed with the board's margin; `properties` is the XML of its properties.
std::string csvLayer(const std::string& name, int size, const Picture& rows,
                     const std::string& properties = "");

// A battle on a fixture level. The level's colour offset is the value given (the draw it comes
// from is scripted); the board is then built position by position, x outer, y inner.
class LevelBattleTest : public BattleTest {
protected:
    LevelBattleTest();
    ~LevelBattleTest() override;

    Level& startLevel(int levelId, int colorOffset = 0);
    Level& level() { return *_level; }
    // Ends the level's battle data (the battle itself stays).
    void finishLevel();

    Grid* grid(int x, int y) const;

private:
    RefPtr<Level> _level;
    bool _isStarted = false;
};
