#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/ProcessStepNormal.h"

// Opens the harvest of special fruits: in harvest time every special fruit counts as due, so
// the chain check that follows sets them off one by one.
class ProcessStepTurnSpecialFruitDetonatable : public Process_NS::ProcessStepNormal {
public:
    static engine::RefPtr<ProcessStepTurnSpecialFruitDetonatable>
    create(Process_NS::Process* process);
    explicit ProcessStepTurnSpecialFruitDetonatable(Process_NS::Process* process);

    void excute() override;
};
