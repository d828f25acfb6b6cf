/*
 * Chooses where a process goes by looking up a step's result key in its condition table. Insertion
 * sorts each target into a control or a class name; excute() then acts on that kind, resolving a
 * class name to an index only when a transition needs it.
 */
#include "game/core/ProcessStepCondition.h"

#include "engine/base/Log.h"
#include "game/core/Process.h"

namespace Process_NS {

// name is declared before kind, so it is initialised first and the comparisons read the member,
// not the moved-from targetName.
ProcessStepCondition::Target::Target(std::string targetName)
    : name(std::move(targetName)), kind(name == kProcessStepControlNext        ? kNext
                                        : name == kProcessStepControlPreviours ? kPrevious
                                        : name == kProcessStepControlStop      ? kStop
                                                                               : kStep) {}

int ProcessStepCondition::Target::stepIndex(const Process& process) {
    // resolvedForSteps starts at 0 and a process holding this step has at least one, so the first
    // call does look up. A class not found gives -1, and moving there ends the process as
    // finished.
    if (resolvedForSteps != process.getStepCount()) {
        index = process.getStepIndexWithTypeInfo(name);
        resolvedForSteps = process.getStepCount();
    }
    return index;
}

void ProcessStepCondition::insertCondition(const std::string& key,
                                           const std::type_info& stepClass) {
    _conditions.emplace(key, Target(getStepClassName(stepClass)));
}

void ProcessStepCondition::insertCondition(const std::string& key, const std::string& target) {
    _conditions.emplace(key, Target(target));
}

std::map<std::string, std::string> ProcessStepCondition::getConditions() const {
    std::map<std::string, std::string> conditions;
    for (const auto& [key, target] : _conditions) {
        conditions.emplace(key, target.name);
    }
    return conditions;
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
    Target& target = it->second;
    // Previous from step 0 gives -1, and next from the last of 5 steps gives 5; both are out of
    // range, so the next tick finishes the process.
    int own = static_cast<int>(getStepIndex());
    switch (target.kind) {
    case Target::kStop:
        getProcess()->stop();
        break;
    case Target::kNext:
        moveProcessTo(own + 1);
        break;
    case Target::kPrevious:
        moveProcessTo(own - 1);
        break;
    case Target::kStep:
        moveProcessTo(target.stepIndex(*getProcess()));
        break;
    }
}

} // namespace Process_NS
