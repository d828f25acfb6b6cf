/*
 * Turns a step row into a step object: the row's type picks a constructor from a table and its
 * parameter text is parsed for that constructor. Rows that are missing or of unknown type are
 * logged and give null.
 */
#include "game/tutorial/TeachProcessStep.h"

#include "engine/base/Log.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/TutorialData.h"
#include "game/tutorial/TeachStepParam.h"
#include "game/tutorial/TeachStepsAll.h"

#include <array>

namespace {

using Factory = engine::RefPtr<TeachProcessStep> (*)(Process_NS::Process*, const TeachStepParam&);

// Gives every step constructor the same function signature, so that one table can hold them all.
template <typename Step>
engine::RefPtr<TeachProcessStep> make(Process_NS::Process* process, const TeachStepParam& param) {
    return engine::makeAutoreleased<Step>(process, param);
}

// By step type, from 1.
constexpr std::array<Factory, 15> kFactories = {
    &make<TeachStepShowTextBoard>,
    &make<TeachStepRemoveTextBoard>,
    &make<TeachStepWaitAnywhereTouch>,
    &make<TeachStepArrowPointToWidget>,
    &make<TeachStepWaitButtonPress>,
    &make<TeachStepRemoveAllArrows>,
    &make<TeachStepShadeGrids>,
    &make<TeachStepRemoveShade>,
    &make<TeachStepArrowMoveBetweenGrids>,
    &make<TeachStepArrowPointToGrid>,
    &make<TeachStepWaitUseExchangeEvent>,
    &make<TeachStepWaitUseItemEvent>,
    &make<TeachStepWaitWaitMoveEvent>,
    &make<TeachStepPauseGame>,
    &make<TeachStepResumeGame>,
};

} // namespace

engine::RefPtr<TeachProcessStep>
TeachProcessStep::createTeachProcessStep(Process_NS::Process* process, int key) {
    auto* row = dynamic_cast<TutorialData*>(
        PrototypeDataManager::getInstance()->getDataEntity("Tutorial", key));
    if (!row) {
        ORCHARD_LOGW("tutorial", "no lesson step %d: left out", key);
        return nullptr;
    }
    int type = row->getType();
    // Types count from 1 and the table from 0: type 1 uses entry 0, type 15 entry 14, while 0 and
    // 16 are refused.
    if (type < 1 || type > static_cast<int>(kFactories.size())) {
        ORCHARD_LOGW("tutorial", "lesson step %d has unknown type %d: left out", key, type);
        return nullptr;
    }
    // The parameters last only for this call, so a step must copy what it needs in its
    // constructor.
    TeachStepParam param(row->getParam());
    return kFactories[static_cast<size_t>(type - 1)](process, param);
}

void TeachProcessStep::finish() {
    // Observers go before stepOver(), so a later event cannot finish this step again.
    if (auto* center = Event_NS::EventCenter::getExistingInstance()) {
        center->removeAllObserver(this);
    }
    stepOver();
}
