/*
 * Checks which grids each detonation shape covers, apart from any removal. Each group is created
 * around a centre, then analizeGroupGrids fills the list that getGrids returns, so the list is
 * read only after that call. The full board gives counts that can be worked out by hand, including
 * shapes cut off by an edge; the small board with holes shows that missing grids are skipped.
 */
#include "support/BoardFixture.h"

#include "game/battle/model/GridGroupArea.h"
#include "game/battle/model/GridGroupCross.h"
#include "game/battle/model/GridGroupLineH.h"
#include "game/battle/model/GridGroupLineV.h"
#include "game/battle/model/GridGroupSameColor.h"
#include "game/battle/model/GridGroupWholeWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Shapes = BattleTest;

// A full 9 x 9 board whose colour runs along the rows.
Picture fullBoard() {
    Picture rows;
    // A picture lists its top row first, so y runs downwards from 8.
    for (int y = 8; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < 9; ++x) {
            // Neighbours always differ in colour, so the board holds no ready-made line. Colour 2
            // lies where x + y is 2, 8 or 14, which is 3 + 9 + 3 = 15 grids.
            row += std::to_string((x + y) % 6) + " ";
        }
        rows.push_back(row);
    }
    return rows;
}

TEST_F(Shapes, EachGroupListsTheGridsOfItsShape) {
    makeBoard(fullBoard());
    auto g = [this](int x, int y) { return board().grid(x, y); };
    // Grids on both arms count once: a cross of one has 9 + 9 - 1 = 17, a cross of three 27 + 27 -
    // 9 = 45. A diamond of radius r reaches r - 1 steps from its centre, so radius 3 gives 1 + 4 +
    // 8 = 13. At the bottom edge one of the three rows falls off the board, leaving 18. Rows and
    // columns of the same width share a key id.
    const struct {
        const char* name;
        std::function<RefPtr<GridGroup>()> make;
        size_t grids;
        int keyId;
    } shapes[] = {
        {"row", [&] { return GridGroupLineH::create(g(4, 2), nullptr, 1); }, 9, 5101},
        {"three rows at the bottom edge",
         [&] { return GridGroupLineH::create(g(4, 0), nullptr, 3); }, 18, 5103},
        {"three columns", [&] { return GridGroupLineV::create(g(4, 4), nullptr, 3); }, 27, 5103},
        {"cross of one", [&] { return GridGroupCross::create(g(4, 4), nullptr, 1); }, 17, 5201},
        {"cross of three", [&] { return GridGroupCross::create(g(4, 4), nullptr, 3); }, 45, 5203},
        {"diamond of radius 3", [&] { return GridGroupArea::create(g(4, 4), nullptr, 3); }, 13,
         5303},
        {"diamond of radius 4", [&] { return GridGroupArea::create(g(4, 4), nullptr, 4); }, 25,
         5304},
        {"diamond in a corner", [&] { return GridGroupArea::create(g(0, 0), nullptr, 3); }, 6,
         5303},
        {"one colour", [&] { return GridGroupSameColor::create(g(0, 0), nullptr, 2, 0); }, 15,
         5100},
        {"whole board", [&] { return GridGroupWholeWorld::create(g(0, 0), g(1, 0)); }, 81, 5400},
    };
    for (const auto& shape : shapes) {
        RefPtr<GridGroup> group = shape.make();
        group->analizeGroupGrids();
        EXPECT_EQ(group->getGrids().size(), shape.grids) << shape.name;
        EXPECT_EQ(group->getKeyId(), shape.keyId) << shape.name;
        // Listed once each, and always in a fixed order.
        std::vector<int> keys;
        for (const auto& grid : group->getGrids()) {
            keys.push_back(grid->getGridKey());
        }
        // A second run must rebuild the list: if it appended, the two key lists would differ.
        group->analizeGroupGrids();
        std::vector<int> again;
        for (const auto& grid : group->getGrids()) {
            again.push_back(grid->getGridKey());
        }
        EXPECT_EQ(keys, again) << shape.name;
        // adjacent_find sees only equal neighbours, so the keys are sorted first.
        std::sort(again.begin(), again.end());
        EXPECT_EQ(std::adjacent_find(again.begin(), again.end()), again.end()) << shape.name;
    }
}

TEST_F(Shapes, HolesAreLeftOutOfEveryShape) {
    makeBoard({"1 # 1", "# 2 #", "1 # 1"});
    RefPtr<GridGroup> cross = GridGroupCross::create(board().grid(1, 1), nullptr, 1);
    cross->analizeGroupGrids();
    // The four grids next to the centre are holes, which leaves the centre alone.
    EXPECT_EQ(cross->getGrids().size(), 1u);
    RefPtr<GridGroup> area = GridGroupArea::create(board().grid(1, 1), nullptr, 3);
    area->analizeGroupGrids();
    // The corners are two steps away and still belong to the diamond, although holes lie between
    // them and the centre: distance counts, not a connected path.
    EXPECT_EQ(area->getGrids().size(), 5u);
}

} // namespace
