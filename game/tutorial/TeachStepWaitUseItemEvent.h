#pragma once

#include "engine/base/Geometry.h"
#include "game/tutorial/TeachProcessStep.h"

class TeachStepParam;
class Fruit;

// Waits for the shown use of an item: the pineapple or the scoop on grid1, the free hand on
// grid1 and grid2 in either order. Another item id waits for nothing and never ends.
class TeachStepWaitUseItemEvent : public TeachProcessStep {
public:
    TeachStepWaitUseItemEvent(Process_NS::Process* process, const TeachStepParam& param);
    void excute() override;

private:
    void onOneCellUsed(Fruit* fruit);
    engine::Vec2 _grid1;
    engine::Vec2 _grid2;
    int _itemId;
};
