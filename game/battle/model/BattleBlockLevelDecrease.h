#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// One hit on a block: its removal handler counts it, scores it at the block's grid and breaks the
// block at level 0. A block without a handler ignores hits.
class BattleBlockLevelDecrease : public Event_NS::Event {
public:
    static RefPtr<BattleBlockLevelDecrease> create(Block* block);

    explicit BattleBlockLevelDecrease(Block* block);
    ~BattleBlockLevelDecrease() override;

    Block* getBlock() const { return _block.get(); }

    void handle() override;

private:
    RefPtr<Block> _block;
};
