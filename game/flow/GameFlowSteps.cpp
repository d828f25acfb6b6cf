/*
 * Binds step names to factories, so that steps can be built by name. Steps that draw go through
 * registerShowingStep(), whose factory also hands them the screens; showLogo and enterLevelInf are
 * registered by type alone.
 */
#include "game/flow/GameFlowSteps.h"

#include "game/core/ProcessStepRegistry.h"
#include "game/flow/ProcessStepEnterFight.h"
#include "game/flow/ProcessStepEnterLevelInf.h"
#include "game/flow/ProcessStepEnterMainScene.h"
#include "game/flow/ProcessStepEnterOver.h"
#include "game/flow/ProcessStepLoadData.h"
#include "game/flow/ProcessStepShowCover.h"
#include "game/flow/ProcessStepShowLogo.h"

namespace {

// The steps that show something are made with the screens they show it on.
template <typename Step>
void registerShowingStep(const std::string& name, FlowScreens& screens) {
    // The factory keeps a reference to the screens, not a copy, and uses it whenever a step is
    // made, which can be long after this call has returned.
    registerProcessStep(name, [&screens](Process_NS::Process* process) {
        return engine::RefPtr<Process_NS::ProcessStep>(Step::create(process, screens));
    });
}

} // namespace

void GameFlowSteps::registerSteps(FlowScreens& screens) {
    registerProcessStep<ProcessStepShowLogo>("showLogo");
    registerShowingStep<ProcessStepShowCover>("showCover", screens);
    registerShowingStep<ProcessStepLoadData>("loadData", screens);
    registerShowingStep<ProcessStepEnterMainScene>("enterMainScene", screens);
    registerProcessStep<ProcessStepEnterLevelInf>("enterLevelInf");
    registerShowingStep<ProcessStepEnterFight>("enterFight", screens);
    registerShowingStep<ProcessStepEnterOver>("enterOver", screens);
}
