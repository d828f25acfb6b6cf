#pragma once

// The board fixture: a battle board written as a picture, played through the real model and
// events, and read back as a picture.
//
// A picture is a list of rows, top row first; every row holds one token per grid, separated by
// spaces. A picture W tokens wide and H rows high covers x 0..W-1 and y 0..H-1 (the bottom row
// is y = 0); every other position of the 9 x 9 board is a hole.
//
// Token:   [grid prefix] cell [!] [/blocks]
//   #        a hole (no grid); the whole token
//   grid prefix (optional, any order):
//     G      a generator grid (cells come from the refill queue, see refills())
//     @      a bug gate on the grid
//     Ea     the entrance of portal a (any lower-case letter names the portal)
//     Xa     an exit of portal a: fed from portal a's entrance
//   cell:
//     .      no cell
//     0..5   a plain fruit of that colour
//     0h 0v 0a  a horizontal-line, vertical-line or area special fruit of colour 0 (likewise 1..5)
//     *      a multi-colour special fruit
//     B      a bug
//   !        the cell is an initial cell of the map
//   /blocks  the block stack, bottom first, any of:
//     c      vine          p   purple vine      r   cockroach
//     iN     ice of level N (N hits)   sN  snow of level N   m  mud
//
// Read back with picture() (everything, blocks as their remaining hits: a hit ice i2 reads i1)
// or cells() (only the cells). EXPECT_BOARD(board, rows) compares and prints both pictures.
//
// Blocks get their records from a standard "Block" table (see kBlockTable in the source);
// every block kind uses the this-grid handler except snow and mud (side grid) unless a test loads
// other records before building the board.

#include "engine/base/AutoreleasePool.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/BattleModelTypes.h"
#include "game/battle/model/FruitGroup.h"
#include "game/core/EventCenter.h"
#include "game/core/Random.h"
#include "game/tutorial/TutorialTeachGate.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

using Picture = std::vector<std::string>;

// A full board picture of random plain fruits of `colours` colours, where one grid in
// `odds` is a hole, one a multi-colour fruit and one empty under snow, and the fruits carry
// one of `extras` (a block, a special kind, or "" for none) drawn evenly.
Picture randomBoardPicture(std::mt19937& random, int colours, int odds,
                           const std::vector<std::string>& extras);

// Answers random draws from a script (checking each value against its range) and records
// the range of every draw. Unscripted draws answer 0 and are recorded as such.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom();
    ~ScriptedRandom() override;

    void push(std::initializer_list<int> values);
    bool takeRecordedRandom(int low, int high, int& value) override;
    void onFreshRandom(int, int, int) override {}

    // One entry per draw: "n" for a draw in 0..n-1 (or "low..high").
    const std::vector<std::string>& draws() const { return _draws; }
    size_t pending() const { return _values.size(); }

private:
    std::deque<int> _values;
    std::vector<std::string> _draws;
};

// Records the events of the board as short lines, in the order their listeners hear them, e.g.
// "move 3,8>3,7", "remove 0 3,2", "score 60 3,2", "hit 2131 4,4", "break 2130 4,4". An event's
// own handling runs before its listeners, so the events it posts are heard before it.
class EventLog : public Event_NS::EventObserver {
public:
    EventLog();
    ~EventLog();

    const std::vector<std::string>& lines() const { return _lines; }
    void clear() { _lines.clear(); }
    // The lines that start with `prefix`.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const;

    template <typename E>
    void watch(std::function<std::string(E*)> describe) {
        Event_NS::EventCenter::getInstance()->addObserver<E>(
            this, [this, describe](E* e) { _lines.push_back(describe(e)); });
    }

private:
    std::vector<std::string> _lines;
};

// "x,y" of a grid, "-" for none.
std::string at(const Grid* grid);

class GatewayExit;

class BattleBoard {
public:
    // Makes the battle of the picture with the host.
    BattleBoard(const Picture& rows, RefPtr<BattleHost> host);

    Battle* battle() const { return Battle::getInstance(); }
    Grid* grid(int x, int y) const;
    MoveableCell* cell(int x, int y) const;
    Fruit* fruit(int x, int y) const;

    std::string picture() const;
    std::string cells() const;
    // The expected picture in the same layout as picture().
    static std::string layout(const Picture& rows);

    // Settles the board as the battle does after removals; false when it never settles.
    bool settle();
    // Posts the swap of two grids' cells.
    void swap(int x1, int y1, int x2, int y2);
    // The groups around a grid, as the battle analyses a moved cell (all four directions).
    FruitGroupList groupsAt(int x, int y) const;
    // Removes groups as the battle does: each group scores and removes its fruits, and its
    // special fruit, if any, is placed on its centre grid.
    void removeGroups(const FruitGroupList& groups);

private:
    void buildGrid(const std::string& token, int x, int y);
    void linkPortals();

    std::vector<std::pair<GatewayExit*, char>> _pendingExits;
    int _width = 0;
    int _height = 0;
};

class BattleTest;

// The host of a board battle: cells and colours from the test's queues, one star from 1000
// points, the test's battle state and limit flag, the real tutorial gate, the picture's own
// grids as the level's board, and a line in the test's seamCalls for every other request.
class BoardHost : public BattleHost {
public:
    explicit BoardHost(BattleTest& test) : _test(test) {}

    // When set, a change of control really replaces the battle's control (nothing recorded).
    bool changesControl = false;

    int getLevelId() const override { return 10001; }
    LevelTarget::LevelTargetType getTargetType() const override { return LevelTarget::kScore; }
    LevelLimit::LevelLimitType getLimitType() const override { return LevelLimit::kMovement; }
    bool getIsTargetComplete() const override { return false; }
    bool getIsOutOfLimit() const override;
    int getReminderStep() const override { return 0; }
    RefPtr<Grid> getGrid(const Vec2& position) override;
    void getGate(Grid*) override {}
    void getBlocks(Grid*) override {}
    RefPtr<MoveableCell> getInitalMoveCell(const Vec2& position) override;
    RefPtr<MoveableCell> getNextRefreshMovecell() override;
    int getRandomFruitColor() override;
    int getStarByScore(int score) const override { return score >= 1000 ? 1 : 0; }
    void onBugExpeled(Bug* bug) override;
    void plusLevelTime(float seconds) override;

    // A board battle has no process.
    void startBattle(Battle&) override {}
    void endBattle(Battle&) override {}
    Battle::BattleState getBattleState() const override;
    void setBattleState(Battle::BattleState state) override;
    bool getNextControlRecord(engine::VariantMap& record) override;
    int changeControl(int controlType) override;
    BattleTeachGate& getTeachGate() override { return _teachGate; }

    void changePlayerItemCount(int itemId, int change) override;
    void levelWin(int score) override;
    void reportItemUse(int itemId) override;

protected:
    void note(const std::string& line);

    BattleTest& _test;
    TutorialTeachGate _teachGate;
};

// The base of every battle test: fresh engine singletons, a host that records what the board
// asks of it, the standard block records, scripted random draws, a refill queue and an event
// log.
class BattleTest : public ::testing::Test {
protected:
    BattleTest();
    ~BattleTest() override;
    void TearDown() override;

    // The board's battle has `host`, or a BoardHost of this test when none is given.
    BattleBoard& makeBoard(const Picture& rows, RefPtr<BattleHost> host = nullptr);
    BattleBoard& board() { return *_board; }

    // Cells that generators make, in order, written as cell tokens ("3", "2h", "B", "*").
    void refills(const std::string& cellTokens);
    // Colours that a multi-colour fruit draws when it is set off by another detonation.
    void randomColors(std::initializer_list<int> colors);
    // Replaces the standard block records (before the board is made).
    void useBlockRecords(const std::string& json);

    ScriptedRandom random;
    EventLog events;
    // The requests that reached the board host other than the cell supply, e.g.
    // "item 10002 -1".
    std::vector<std::string> seamCalls;
    int battleState = 1;
    bool levelLimitReached = false;
    // The level makes no cell: generators get none (and the refill queue is not asked).
    bool noRefills = false;
    // Where a replay control takes its recorded actions; none left when empty.
    std::function<bool(engine::VariantMap& record)> recordedControls;

private:
    friend class BoardHost;
    RefPtr<MoveableCell> nextRefill();
    int nextColor();

    engine::PoolScope _pool;
    std::unique_ptr<BattleBoard> _board;
    std::deque<std::string> _refills;
    std::deque<int> _colors;
};

// Makes the cell a token names ("." gives none).
RefPtr<MoveableCell> makeCellFromToken(const std::string& cellToken);

#define EXPECT_BOARD(board, ...)                                                                   \
    EXPECT_EQ((board).picture(), BattleBoard::layout(Picture(__VA_ARGS__)))                        \
        << "board now:\n"                                                                          \
        << (board).picture() << "\nexpected:\n"                                                    \
        << BattleBoard::layout(Picture(__VA_ARGS__))
