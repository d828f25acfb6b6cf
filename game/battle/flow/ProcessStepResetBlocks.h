#pragma once

#include "engine/base/RefPtr.h"
#include "game/battle/flow/FlowEventWatcher.h"
#include "game/core/ProcessStepNormal.h"

// The obstacles' own turn after a swap: cockroaches walk, mud and purple vines spread unless
// one of their kind was removed in this round. Scoops and free-hand swaps give no turn.
class ProcessStepResetBlocks : public Process_NS::ProcessStepNormal {
public:
    static constexpr float kBlockResetActionDuration = 0.2f;

    static engine::RefPtr<ProcessStepResetBlocks> create(Process_NS::Process* process);
    explicit ProcessStepResetBlocks(Process_NS::Process* process);
    ~ProcessStepResetBlocks() override;

    void excute() override;
    void resetRoach();
    void resetMud();
    void resetPurpleCirrus();
    void onResetBlockOverEventHappened(float delta);
    void onBlockRemoveEventHappend(Event_NS::Event* event);

private:
    static void clearRemovalFlags();
    bool anyBlockNeedsReset() const;

    FlowEventWatcher _watcher;
};
