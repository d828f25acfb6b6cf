#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/ProcessStepNormal.h"

#include <array>
#include <map>
#include <vector>

// Shuffles the fruits of the board into a layout without a ready-made line of three: on the
// fresh board (fruits the map placed keep their places) and whenever no move exists. The
// fullest colour is placed first, ties are broken by the shared random source, a grid that
// no colour fits backtracks into the grid before it, and a first grid that no colour fits
// restarts the layout. Restarts are bounded; past the bound the board gets the layout that
// places each fruit where it makes the fewest lines, with a log line.
class ProcessStepRerangeFruits : public Process_NS::ProcessStepNormal {
public:
    static constexpr int kMaxRestarts = 30;
    // Grid placements one layout attempt may try before it counts as a failed attempt.
    static constexpr int kMaxPlacementsPerAttempt = 4000;

    using ColorBuckets = std::array<FruitList, 6>;
    using ColorList = std::vector<int>;
    struct GridPair {
        Grid* grid = nullptr;
        GridPair* previous = nullptr;
    };

    static engine::RefPtr<ProcessStepRerangeFruits> create(Process_NS::Process* process);
    explicit ProcessStepRerangeFruits(Process_NS::Process* process);
    ~ProcessStepRerangeFruits() override;

    void excute() override;

    void initRerangeFruitsAndGrids();
    void getRerangeFruitsCopy(ColorBuckets& buckets) const;
    // True when every collected grid got a fruit; false when the layout must restart.
    bool rerange(ColorBuckets& buckets);
    bool rerangeGrid(ColorBuckets& buckets, ColorList colours, GridPair& pair);
    int getMaxFruitColor(const ColorBuckets& buckets, const ColorList& colours) const;
    void deallocRerangeFruitsAndGrids();

    // How many layouts the last execution tried, and whether it gave up.
    int getLastAttemptCount() const { return _attempts; }
    bool getLastGaveUp() const { return _gaveUp; }
    // How many shuffles this step has made in its battle, the opening one included.
    int getExecutionCount() const { return _executions; }

private:
    void layOutFewestLines();
    bool makesLine(Grid* grid) const;

    ColorBuckets _buckets;
    std::map<int, GridPair> _gridTable;
    int _placements = 0;
    int _attempts = 0;
    int _executions = 0;
    bool _gaveUp = false;
};
