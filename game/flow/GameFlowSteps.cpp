#include "game/flow/GameFlowSteps.h"

#include "game/core/ProcessStepRegistry.h"
#include "game/flow/ProcessStepEnterFight.h"
#include "game/flow/ProcessStepEnterLevelInf.h"
#include "game/flow/ProcessStepEnterMainScene.h"
#include "game/flow/ProcessStepEnterOver.h"
#include "game/flow/ProcessStepLoadData.h"
#include "game/flow/ProcessStepShowCover.h"
#include "game/flow/ProcessStepShowLogo.h"

void GameFlowSteps::registerSteps() {
    registerProcessStep<ProcessStepShowLogo>("showLogo");
    registerProcessStep<ProcessStepShowCover>("showCover");
    registerProcessStep<ProcessStepLoadData>("loadData");
    registerProcessStep<ProcessStepEnterMainScene>("enterMainScene");
    registerProcessStep<ProcessStepEnterLevelInf>("enterLevelInf");
    registerProcessStep<ProcessStepEnterFight>("enterFight");
    registerProcessStep<ProcessStepEnterOver>("enterOver");
}
