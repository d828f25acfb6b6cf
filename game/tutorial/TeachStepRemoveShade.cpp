/*
 * Looks for the shade by tag in the scene running at that moment, so no pointer to it is kept;
 * without a scene the step just moves on.
 */
#include "game/tutorial/TeachStepRemoveShade.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/tutorial/TeachStepParam.h"
#include "game/tutorial/TeachSteps.h"

TeachStepRemoveShade::TeachStepRemoveShade(Process_NS::Process* process, const TeachStepParam&)
    : TeachProcessStep(process) {}

void TeachStepRemoveShade::excute() {
    if (engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene()) {
        scene->removeChildByTag(TeachSteps::kShadeTag);
    }
    stepOver();
}
