/*
 * Builds a lesson from its table row by turning each key in the row's step list into a step, added
 * in that order.
 */
#include "game/tutorial/TeachProcess.h"

#include "game/core/Random.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/TutorialListData.h"
#include "game/tutorial/TeachProcessStep.h"

namespace {

TutorialListData* listRow(int key) {
    return dynamic_cast<TutorialListData*>(
        PrototypeDataManager::getInstance()->getDataEntity("TutorialList", key));
}

} // namespace

engine::RefPtr<TeachProcess> TeachProcess::create(int key) {
    if (!listRow(key)) {
        return nullptr;
    }
    return engine::makeAutoreleased<TeachProcess>(key);
}

TeachProcess::TeachProcess(int key) : Process(std::to_string(key)), _key(key), _list(listRow(key)) {
    // create() has already checked the row, but the constructor is public; without a row the
    // lesson simply gets no steps.
    if (!_list) {
        return;
    }
    std::vector<int> stepKeys;
    getIntListSeparateFromString(stepKeys, _list->getTutorialList(), ",");
    for (int stepKey : stepKeys) {
        addProcessSteps(TeachProcessStep::createTeachProcessStep(this, stepKey));
    }
}
