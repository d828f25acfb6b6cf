/*
 * Hands the manager a widget name and a callback, and ends when the callback receives that same
 * name; another name leaves the step waiting.
 */
#include "game/tutorial/TeachStepWaitButtonPress.h"

#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachStepParam.h"

TeachStepWaitButtonPress::TeachStepWaitButtonPress(Process_NS::Process* process,
                                                   const TeachStepParam& param)
    : TeachProcessStep(process) {
    _name = param.getString("name");
}

void TeachStepWaitButtonPress::excute() {
    // The callback captures this counted reference, so the step lives at least as long as the
    // callback does.
    engine::RefPtr<TeachStepWaitButtonPress> self(this);
    TeachManager::getInstance()->setWaitingWidget(_name, [self](const std::string& pressed) {
        if (pressed == self->_name) {
            self->stepOver();
        }
    });
}
