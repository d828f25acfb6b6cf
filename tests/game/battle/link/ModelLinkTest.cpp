// Links the battle model library alone, every object of it, with a host of its own, and plays
// a board settle: a column under a generator fills from the host's cell supply. It builds only
// while the model needs nothing of the battle flow, the economy or the tutorial.

#include "engine/base/AutoreleasePool.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BoardOnlyHost.h"
#include "game/battle/model/BoardScan.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/core/EventCenter.h"

#include <cstdio>
#include <deque>

namespace {

constexpr unsigned kGeneratorGridId = 3100;
constexpr unsigned kNormalGridId = 3200;

// A board without a level: generators make the queued colours; nothing else is asked.
class LinkHost : public BoardOnlyHost {
public:
    std::deque<int> refills;
    int asked = 0;

    RefPtr<MoveableCell> getNextRefreshMovecell() override {
        ++asked;
        if (refills.empty()) {
            return nullptr;
        }
        const int colour = refills.front();
        refills.pop_front();
        return Fruit::createFruit(Fruit::kFruitIdBase + static_cast<unsigned>(colour));
    }
};

int colourAt(const Battle& battle, int x, int y) {
    Grid* grid = battle.getGridAt(x, y);
    Fruit* fruit = grid ? grid->getFruit() : nullptr;
    return fruit ? fruit->getColor() : -1;
}

bool check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "model link test: %s\n", what);
    }
    return ok;
}

// One column: a fruit of colour 1 at the bottom, an empty grid, a generator on top.
bool settlesAColumn() {
    auto host = engine::makeRef<LinkHost>();
    host->refills = {4, 5};
    Battle* battle = Battle::createInstanceForBoard(host);
    if (!check(battle != nullptr, "no battle")) {
        return false;
    }
    for (int y = 0; y < 3; ++y) {
        battle->insertGrid(Grid::createGrid(y == 2 ? kGeneratorGridId : kNormalGridId,
                                            Vec2(0.0f, static_cast<float>(y))));
    }
    battle->getGridAt(0, 0)->setCell(Fruit::createFruit(Fruit::kFruitIdBase + 1));
    bool ok = check(BoardScan::settle(*battle), "the board never settled");
    // The first cell made falls furthest; the generator keeps the second.
    ok = check(colourAt(*battle, 0, 0) == 1, "the bottom fruit moved") && ok;
    ok = check(colourAt(*battle, 0, 1) == 4, "the first refill is not below the second") && ok;
    ok = check(colourAt(*battle, 0, 2) == 5, "the generator holds no second refill") && ok;
    ok = check(host->asked == 2 && host->refills.empty(), "the host was asked for other cells") &&
         ok;
    Battle::destoryInstance();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        std::printf("usage: %s\nLinks only the battle model and settles a board column; exits 0 "
                    "when it settles as the rules say.\n",
                    argv[0]);
        return argc == 2 && std::string_view(argv[1]) == "--help" ? 0 : 2;
    }
    bool ok = false;
    {
        engine::PoolScope pool;
        ok = settlesAColumn();
    }
    Event_NS::EventCenter::destoryInstance();
    return ok ? 0 : 1;
}
