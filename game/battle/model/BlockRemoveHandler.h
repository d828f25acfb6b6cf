#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/BattleModelTypes.h"
#include "game/core/EventObserver.h"

class BattleRemoveFruitEvent;

// Counts the hits a block still needs and decides which fruit removals hit it. Every handler
// of the board sees every fruit removal, in the order the handlers were made, and acts only
// while its block is the top of its grid.
class BlockRemoveHandler : public engine::Ref, public Event_NS::EventObserver {
public:
    enum Type { kThisGrid = 1, kSideGrid = 2, kSideGridAndDetonate = 3 };

    // Type 1 this grid, 2 side grid, 3 side grid and detonation; otherwise none.
    static RefPtr<BlockRemoveHandler> createBlockRemoveHandler(int type, Block* block, int level);

    ~BlockRemoveHandler() override;

    virtual int getCurrentLevel() const { return _currentLevel; }
    virtual void handleRemove(Grid* fruitGrid, bool isDetonated, bool isFruitRemoved) = 0;

    // One hit taken; answers the level left.
    int decreaseLevel() { return --_currentLevel; }
    Block* getBlock() const { return _block; }

    void onRemoveFruitEventHappened(BattleRemoveFruitEvent* event);

protected:
    BlockRemoveHandler(Block* block, int level);

    void hitBlock();
    // Whether the grid shares an edge with the block's grid.
    bool isBesideBlock(const Grid* grid) const;

private:
    int _currentLevel;
    Block* _block;
};
