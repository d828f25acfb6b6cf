#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/ProcessStepNormal.h"

// Lets the board fall and refill until every grid that can be filled is filled, all within
// one execution. In the slow mode that lone special fruits going off one by one use, it steps
// over 0.35 s later whatever still animates; otherwise when the animations are over.
class ProcessStepResetGrids : public Process_NS::ProcessStepNormal {
public:
    static constexpr float kAutoResetDelay = 0.35f;

    static engine::RefPtr<ProcessStepResetGrids> create(Process_NS::Process* process);
    explicit ProcessStepResetGrids(Process_NS::Process* process);
    ~ProcessStepResetGrids() override;

    void excute() override;
    void onGridsResetOver();
    void onAutoResetTimeOver(float delta);

    bool getIsAutoReset() const { return _isAutoReset; }
    void setIsAutoReset(bool autoReset) { _isAutoReset = autoReset; }

private:
    bool _isAutoReset = false;
};
