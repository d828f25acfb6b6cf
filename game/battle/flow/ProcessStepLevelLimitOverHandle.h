#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/ProcessDelegate.h"
#include "game/core/ProcessStepNormal.h"

class ProcessBattle;

// The limit is reached. A score level gets its harvest of special fruits and is then won or
// lost by its score; every other level is lost. The process then stays here until a bought
// second chance sends it back to waiting.
class ProcessStepLevelLimitOverHandle : public Process_NS::ProcessStepNormal,
                                        public Process_NS::ProcessDelegate {
public:
    static engine::RefPtr<ProcessStepLevelLimitOverHandle> create(ProcessBattle* process);
    explicit ProcessStepLevelLimitOverHandle(ProcessBattle* process);
    ~ProcessStepLevelLimitOverHandle() override;

    void excute() override;
    void onProcessFinished(Process_NS::Process* process) override;

private:
    void sendResult();

    ProcessBattle* _battleProcess;
    engine::RefPtr<Process_NS::Process> _removeSpecialFruitProcess;
};
