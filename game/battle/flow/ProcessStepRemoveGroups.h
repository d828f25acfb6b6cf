#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/ProcessStepNormal.h"

// Removes what the checks before it collected: the matched groups (each scores, and leaves
// its special fruit on its centre grid), a special-fruit combination, or one special fruit
// that goes off by itself.
class ProcessStepRemoveGroups : public Process_NS::ProcessStepNormal {
public:
    static engine::RefPtr<ProcessStepRemoveGroups> create(Process_NS::Process* process);
    explicit ProcessStepRemoveGroups(Process_NS::Process* process);

    void excute() override;

    void addRemoveGroup(FruitGroup* group);
    const FruitGroupList& getRemoveGroups() const { return _removeGroups; }
    GridGroup* getRemoveGridGroup() const { return _removeGridGroup.get(); }
    void setRemoveGridGroup(GridGroup* group);
    SpecialFruit* getRemoveSpecialFruit() const { return _removeSpecialFruit; }
    void setRemoveSpecialFruit(SpecialFruit* fruit) { _removeSpecialFruit = fruit; }

private:
    void removeFruitGroups();

    FruitGroupList _removeGroups;
    RefPtr<GridGroup> _removeGridGroup;
    SpecialFruit* _removeSpecialFruit = nullptr;
};
