#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/ProcessStepCondition.h"

// A new player goes on to the story; a returning one ends the launch (stopped).
class ProcessStepCheckIsNewPlayer : public Process_NS::ProcessStepCondition {
public:
    static engine::RefPtr<ProcessStepCheckIsNewPlayer> create(Process_NS::Process* process);
    explicit ProcessStepCheckIsNewPlayer(Process_NS::Process* process);

    std::string getKeyByConditions() override;
    virtual bool getIsNewPlayer() const { return _isNewPlayer; }
    virtual void setIsNewPlayer(bool isNewPlayer) { _isNewPlayer = isNewPlayer; }

private:
    bool _isNewPlayer = false;
};
