#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The end of a combination's detonation: its special fruits are removed silently and the blocks
// under them take one hit each.
class BattleSpeacialFruitsConvertToIrregularGroupEvent : public Event_NS::Event {
public:
    static RefPtr<BattleSpeacialFruitsConvertToIrregularGroupEvent>
    create(Grid* firstGrid, Grid* secondGrid, GridGroup* irregularGroup);

    BattleSpeacialFruitsConvertToIrregularGroupEvent(Grid* firstGrid, Grid* secondGrid,
                                                     GridGroup* irregularGroup);
    ~BattleSpeacialFruitsConvertToIrregularGroupEvent() override;

    Grid* getFirstGrid() const { return _firstGrid; }
    Grid* getSecondGrid() const { return _secondGrid; }
    GridGroup* getIrregularGroup() const { return _irregularGroup.get(); }
    SpecialFruit* getSpecialFruit1() const { return _specialFruit1.get(); }
    SpecialFruit* getSpecialFruit2() const { return _specialFruit2.get(); }

    void handle() override;

private:
    // Removes the grid's special fruit silently and hits the block under it.
    static RefPtr<SpecialFruit> absorb(Grid* grid);

    Grid* _firstGrid = nullptr;
    Grid* _secondGrid = nullptr;
    RefPtr<GridGroup> _irregularGroup;
    RefPtr<SpecialFruit> _specialFruit1;
    RefPtr<SpecialFruit> _specialFruit2;
};
