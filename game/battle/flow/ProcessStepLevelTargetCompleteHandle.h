#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Variant.h"
#include "game/core/ProcessDelegate.h"
#include "game/core/ProcessStepNormal.h"

class ProcessBattle;

// The target is complete. A score level plays on to its limit; a removal or bug level gets
// its harvest time (every special fruit goes off, then every remaining move becomes a line
// fruit that goes off too) and is won; a clear-the-board level is won at once.
class ProcessStepLevelTargetCompleteHandle : public Process_NS::ProcessStepNormal,
                                             public Process_NS::ProcessDelegate {
public:
    static constexpr const char* kRemoveSpecialFruitProcess = "RemoveSpecicalFruitProcess";
    static constexpr const char* kTurnRemainderStepProcess =
        "TurnRemainderStepToSpecicalFruitProcess";
    static constexpr const char* kProcessesFile = "config/Processes.plist";

    static engine::RefPtr<ProcessStepLevelTargetCompleteHandle> create(ProcessBattle* process);
    explicit ProcessStepLevelTargetCompleteHandle(ProcessBattle* process);
    ~ProcessStepLevelTargetCompleteHandle() override;

    void excute() override;
    void onProcessFinished(Process_NS::Process* process) override;

    // A sub-process of the definition file, or none when the file lacks it.
    static engine::RefPtr<Process_NS::Process> createSubProcess(const char* name);
    // The same of the definitions already read from the file.
    static engine::RefPtr<Process_NS::Process>
    createSubProcess(const engine::VariantMap& definitions, const char* name);
    // Runs a sub-process with `delegate` told when it ends; a missing one ends at once.
    static void runSubProcess(Process_NS::Process* process, Process_NS::ProcessDelegate* delegate);

private:
    // The definition file's dictionary; empty (and a log line) when it is missing or damaged.
    static engine::VariantMap readDefinitions();
    void startHarvest();
    void win();

    ProcessBattle* _battleProcess;
    engine::RefPtr<Process_NS::Process> _removeSpecialFruitProcess;
    engine::RefPtr<Process_NS::Process> _turnRemainderStepProcess;
};
