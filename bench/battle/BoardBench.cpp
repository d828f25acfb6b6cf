// The board's hot paths: the whole-board scan for removable groups that the battle runs after
// every refill, the search for a possible move (one trial swap per neighbouring pair), and
// settling a board after three columns were cleared.

#include "engine/base/AutoreleasePool.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BoardOnlyHost.h"
#include "game/battle/model/BoardScan.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/Grid.h"
#include "game/core/Constant.h"
#include "game/core/EventCenter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

namespace {

constexpr unsigned kNormalGrid = 3200;
constexpr unsigned kGenerator = 3100;

// Colours for a full board without a line of three; `dead` lays them so that no swap makes
// one either.
int colourAt(int x, int y, bool dead, unsigned short seed[3]) {
    if (dead) {
        // Row neighbours differ by 1 and column neighbours by 2: no swap lines up three.
        return (x + 2 * y) % 6;
    }
    return static_cast<int>(nrand48(seed) % 6);
}

bool makesLine(const Battle& battle, Grid* grid) {
    FruitGroupList groups;
    battle.analizeFruitGroup(groups, grid, Battle::kAllDirections, 9);
    for (const auto& group : groups) {
        if (group->checkRemovable()) {
            return true;
        }
    }
    return false;
}

// A board without a level: generators make plain fruits of the six colours in turn; nothing
// else is asked of it.
class BenchHost : public BoardOnlyHost {
public:
    RefPtr<MoveableCell> getNextRefreshMovecell() override {
        return Fruit::createFruit(1100 + static_cast<unsigned>(_next++ % 6));
    }

private:
    int _next = 0;
};

// A 9 x 9 board of fruits with no removable group; generators on the top row when asked.
Battle* makeBoard(bool dead, bool generators) {
    Battle* battle = Battle::createInstanceForBoard(engine::makeRef<BenchHost>());
    unsigned short seed[3] = {7, 11, 13};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const bool top = generators && y == 8;
            RefPtr<Grid> grid = Grid::createGrid(
                top ? kGenerator : kNormalGrid, Vec2(static_cast<float>(x), static_cast<float>(y)));
            battle->insertGrid(grid);
        }
    }
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            Grid* grid = battle->getGridAt(x, y);
            int colour = colourAt(x, y, dead, seed);
            for (int tries = 0; tries < 6; ++tries) {
                grid->setCell(Fruit::createFruit(1100 + static_cast<unsigned>(colour)));
                if (!makesLine(*battle, grid)) {
                    break;
                }
                colour = (colour + 1) % 6;
            }
        }
    }
    return battle;
}

struct Engine {
    ~Engine() {
        Battle::destoryInstance();
        pool.drain();
        Event_NS::EventCenter::destoryInstance();
        Constant::destroyInstance();
    }
    engine::PoolScope pool;
};

void BM_ScanForRemovableGroups(benchmark::State& state) {
    Engine engine;
    Battle* battle = makeBoard(false, false);
    engine.pool.drain();
    for (auto _ : state) {
        FruitGroupList groups;
        BoardScan::collectRemovableGroups(*battle, groups);
        benchmark::DoNotOptimize(groups.size());
        engine.pool.drain();
    }
}
BENCHMARK(BM_ScanForRemovableGroups);

void searchMove(benchmark::State& state, bool dead) {
    Engine engine;
    Battle* battle = makeBoard(dead, false);
    engine.pool.drain();
    FruitList hint;
    bool found = false;
    for (auto _ : state) {
        found = BoardScan::findMove(*battle, hint);
        benchmark::DoNotOptimize(found);
        engine.pool.drain();
    }
    state.SetLabel(found ? "a move found" : "no move: every trial swap");
}

void BM_SearchMoveOnADeadBoard(benchmark::State& state) {
    searchMove(state, true);
}
BENCHMARK(BM_SearchMoveOnADeadBoard);

void BM_SearchMoveOnAPlayableBoard(benchmark::State& state) {
    searchMove(state, false);
}
BENCHMARK(BM_SearchMoveOnAPlayableBoard);

void BM_SettleAfterThreeColumnsCleared(benchmark::State& state) {
    Engine engine;
    Battle* battle = makeBoard(false, true);
    for (auto _ : state) {
        state.PauseTiming();
        for (int x = 3; x < 6; ++x) {
            for (int y = 0; y < 9; ++y) {
                battle->getGridAt(x, y)->setCell(nullptr);
            }
        }
        engine.pool.drain();
        state.ResumeTiming();
        const bool settled = BoardScan::settle(*battle);
        benchmark::DoNotOptimize(settled);
        engine.pool.drain();
    }
}
BENCHMARK(BM_SettleAfterThreeColumnsCleared);

} // namespace
