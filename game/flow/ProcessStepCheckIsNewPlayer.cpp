/*
 * Chooses the launch's next step by a text key: getKeyByConditions turns the flag into "true" or
 * "false", which must match the keys inserted in the constructor exactly.
 */
#include "game/flow/ProcessStepCheckIsNewPlayer.h"

#include "game/flow/ProcessStepPlayCGAnimation.h"

engine::RefPtr<ProcessStepCheckIsNewPlayer>
ProcessStepCheckIsNewPlayer::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepCheckIsNewPlayer>(process);
}

ProcessStepCheckIsNewPlayer::ProcessStepCheckIsNewPlayer(Process_NS::Process* process)
    : ProcessStepCondition(process) {
    insertCondition("true", typeid(ProcessStepPlayCGAnimation));
    insertCondition("false", "kProcessStepControlStop");
}

std::string ProcessStepCheckIsNewPlayer::getKeyByConditions() {
    return _isNewPlayer ? "true" : "false";
}
