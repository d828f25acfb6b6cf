#pragma once

#include "game/battle/model/BattleElement.h"
#include "game/data/BlockData.h"

// An obstacle on a grid. Only the top block of a grid's stack answers the grid's queries; a
// block with a removal handler counts hits down to 0 and then leaves its grid.
class Block : public BattleElement {
public:
    // Hundreds digit of the id: 1 container, 2 non-container, otherwise none.
    static RefPtr<Block> createBlock(unsigned id);

    ~Block() override;

    virtual bool getIsAtTop() const { return _isAtTop; }
    virtual void setIsAtTop(bool atTop) { _isAtTop = atTop; }
    virtual Grid* getGrid() const { return _grid; }
    virtual void setGrid(Grid* grid) { _grid = grid; }
    virtual BlockRemoveHandler* getRemoveHandler() const { return _removeHandler.get(); }
    virtual bool getFruitRemoveableWhenBlockLevelDecrease() const { return true; }
    virtual bool getCellSettableAndReserable() const { return true; }
    virtual bool getCellMoveable() const { return true; }
    virtual bool getGroupJoinable() const { return true; }
    virtual bool getNeedResetPerRound() const = 0;

    // The block's record in the "Block" table, or none when the data has no such row.
    BlockData* getBlockData() const { return _blockData.get(); }
    // The score of one hit, from the record (0 without a record).
    int getScore() const { return _blockData ? _blockData->getScore() : 0; }

    // The neighbours into which this block may spread or walk: each one (in the neighbour
    // order, repeats kept) that holds a fruit free to move.
    void getBlockResetableGridsBeside(GridPtrList& out) const;

protected:
    explicit Block(unsigned id);

    // The spreading of mud and purple vines: over the grids whose top block `isSpreader`
    // accepts (ascending keys), the neighbours they may spread to, one drawn at random.
    static Grid* chooseSpreadTarget(bool (*isSpreader)(const Block* top));
    // One of the candidates, drawn from the shared random source; none for an empty list.
    static Grid* drawGrid(const GridPtrList& candidates);

private:
    bool _isAtTop = false;
    Grid* _grid = nullptr;
    RefPtr<BlockData> _blockData;
    RefPtr<BlockRemoveHandler> _removeHandler;
};
