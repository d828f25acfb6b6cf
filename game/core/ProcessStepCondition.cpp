/*
 * Looks up the key a step computes and turns the target found into a stop or an index for
 * moveProcessTo().
 */
#include "game/core/ProcessStepCondition.h"

#include "engine/base/Log.h"
#include "game/core/Process.h"

namespace Process_NS {

void ProcessStepCondition::insertCondition(const std::string& key,
                                           const std::type_info& stepClass) {
    // Stored as a readable name, so both overloads fill one table and excute() compares strings
    // only.
    _conditions.emplace(key, getStepClassName(stepClass));
}

void ProcessStepCondition::insertCondition(const std::string& key, const std::string& target) {
    _conditions.emplace(key, target);
}

void ProcessStepCondition::excute() {
    if (!isAddedToProcess()) {
        return;
    }
    std::string key = getKeyByConditions();
    auto it = _conditions.find(key);
    if (it == _conditions.end()) {
        ORCHARD_LOGD("process", "%s: no target for key \"%s\"; waiting",
                     getStepClassName(typeid(*this)).c_str(), key.c_str());
        return;
    }
    const std::string& target = it->second;
    // Signed for the arithmetic below: step 2 gives 3 for next and 1 for previous, while step 0
    // gives -1 for previous.
    int own = static_cast<int>(getStepIndex());
    if (target == kProcessStepControlStop) {
        getProcess()->stop();
    } else if (target == kProcessStepControlNext) {
        moveProcessTo(own + 1);
    } else if (target == kProcessStepControlPreviours) {
        moveProcessTo(own - 1);
    } else {
        // An unknown class name gives -1, which is outside the step list.
        moveProcessTo(getProcess()->getStepIndexWithTypeInfo(target));
    }
}

} // namespace Process_NS
