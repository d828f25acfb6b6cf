/*
 * Drives an ordered list of steps from a repeating scheduler callback. run() schedules
 * processHandleLoop(), and each tick either ends the process or executes at most one owed step;
 * the step's transition changes _currentStepIndex and _pendingRunCount, which the next tick reads.
 * Ending goes through clean(), so the callback is gone before anyone is told. The factory
 * functions build the step list from registered names and leave the call to run() to their caller.
 */
#include "game/core/Process.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "game/core/ProcessDelegate.h"
#include "game/core/ProcessStepRegistry.h"

namespace Process_NS {

namespace {

constexpr const char* TAG = "process";
constexpr const char* kTickKey = "processHandleLoop";

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

engine::RefPtr<Process> Process::create(const std::string& processName) {
    return engine::makeAutoreleased<Process>(processName);
}

Process::Process(std::string processName) : _processName(std::move(processName)) {}

// The scheduled lambda holds a bare this, so it is unscheduled first. Clearing _process then makes
// isAddedToProcess() false in steps that outlive the list, which turns their transitions into
// no-ops.
Process::~Process() {
    clean();
    for (auto& step : _steps) {
        step->_process = nullptr;
    }
}

void Process::addProcessSteps(engine::RefPtr<ProcessStep> step) {
    if (!step) {
        return;
    }
    // The size before the push is the new step's position: the third step added gets index 2.
    step->setStepIndex(static_cast<unsigned>(_steps.size()));
    // The class is read before the move below empties step; typeid on the reference gives the
    // step's dynamic class, not ProcessStep.
    const ProcessStep& added = *step;
    _stepClassNames.push_back(getStepClassName(typeid(added)));
    _steps.push_back(std::move(step));
}

void Process::run() {
    _currentStepIndex = 0;
    _pendingRunCount = 1;
    // A stop left over from an earlier run must not end the new one at its first tick.
    _stopRequested = false;
    scheduler()->schedule([this](float delta) { processHandleLoop(delta); }, this, kTickInterval,
                          false, kTickKey);
}

// Only raises the flag; the next tick ends the process before an owed step can run. If the index
// is out of range by then, that test comes first and the process ends as finished.
void Process::stop() {
    _stopRequested = true;
}

void Process::clean() {
    scheduler()->unscheduleAllForTarget(this);
    _currentStepIndex = -1;
}

bool Process::isRunning() const {
    return scheduler()->isScheduled(kTickKey, const_cast<Process*>(this));
}

ProcessStep* Process::getStepByIndex(size_t index) const {
    if (index >= _steps.size()) {
        ORCHARD_LOGE(TAG, "%s: no step %zu of %zu", _processName.c_str(), index, _steps.size());
        return nullptr;
    }
    return _steps[index].get();
}

ProcessStep* Process::getCurrentStep() const {
    if (_currentStepIndex < 0 || static_cast<size_t>(_currentStepIndex) >= _steps.size()) {
        return nullptr;
    }
    return _steps[static_cast<size_t>(_currentStepIndex)].get();
}

int Process::getStepIndexWithTypeInfo(const std::type_info& stepClass) const {
    // A missing class is cached as -1 too, so the answers are dropped once the step count changes:
    // a new step could be the first of that class.
    if (_classIndexesForSteps != _steps.size()) {
        _classIndexes.clear();
        _classIndexesForSteps = _steps.size();
    }
    for (const auto& [cls, index] : _classIndexes) {
        if (cls == &stepClass) {
            return index;
        }
    }
    int found = -1;
    for (size_t i = 0; i < _steps.size() && found < 0; ++i) {
        const ProcessStep& step = *_steps[i];
        if (typeid(step) == stepClass) {
            found = static_cast<int>(i);
        }
    }
    _classIndexes.emplace_back(&stepClass, found);
    return found;
}

int Process::getStepIndexWithTypeInfo(const std::string& className) const {
    for (size_t i = 0; i < _stepClassNames.size(); ++i) {
        if (_stepClassNames[i] == className) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ProcessStep* Process::getStepByTypeInfo(const std::type_info& stepClass) const {
    int index = getStepIndexWithTypeInfo(stepClass);
    return index < 0 ? nullptr : _steps[static_cast<size_t>(index)].get();
}

// Adds to the count instead of setting it to 1: a step that moved twice in one execution would
// leave 2, and the last target would run at two successive ticks.
void Process::moveToStep(int index) {
    _currentStepIndex = index;
    ++_pendingRunCount;
}

void Process::runNextStep() {
    if (ProcessStep* current = getCurrentStep()) {
        // The step may end the process's last owner's interest in it; both stay alive here.
        engine::RefPtr<ProcessStep> step(current);
        step->excute();
    }
}

void Process::end(bool finished) {
    // Cleaning comes before the callbacks, so one of them may call run() again without the new
    // schedule being removed here.
    clean();
    if (finished) {
        onFinished();
    } else {
        onStopped();
    }
    if (_delegate) {
        _delegate->onProcessFinished(this);
    }
}

void Process::processHandleLoop(float) {
    // The delegate may drop the last reference (the controller replacing this process).
    engine::RefPtr<Process> keepAlive(this);
    if (getCurrentStep() == nullptr) {
        end(true);
    } else if (_stopRequested) {
        end(false);
    } else if (_pendingRunCount > 0) {
        // Taken off before the step runs, because its transition adds to the count: 1 falls to 0,
        // then moveToStep() makes it 1 for the next tick. A step that makes no transition leaves
        // 0, and the process waits.
        --_pendingRunCount;
        ++_stepsRun;
        runNextStep();
        if (_afterStep) {
            // The copy keeps the callable alive if the hook replaces or removes itself through
            // setAfterStepHook().
            std::function<void()> hook = _afterStep;
            hook();
        }
    }
}

engine::RefPtr<Process> Process::createProcessByProcessSteps(const std::string& name,
                                                             const engine::ValueVector& steps) {
    engine::RefPtr<Process> process = create(name);
    for (const auto& element : steps) {
        if (element.getType() != engine::Variant::Type::STRING) {
            ORCHARD_LOGW(TAG, "%s: step %s is not a name; skipped", name.c_str(),
                         element.getDescription().c_str());
            continue;
        }
        engine::RefPtr<ProcessStep> step =
            createProcessStepWithProcess(element.asString(), process);
        if (!step) {
            ORCHARD_LOGW(TAG, "%s: no step named \"%s\"; skipped", name.c_str(),
                         element.asString().c_str());
            continue;
        }
        process->addProcessSteps(std::move(step));
    }
    return process;
}

engine::RefPtr<Process> Process::createProcessByPlistFile(const std::string& name,
                                                          const std::string& fileName) {
    return createProcessByDefinitions(
        name, engine::FileUtils::getInstance()->getValueMapFromFile(fileName), fileName);
}

engine::RefPtr<Process> Process::createProcessByDefinitions(const std::string& name,
                                                            const engine::VariantMap& definitions,
                                                            const std::string& fileName) {
    auto it = definitions.find(name);
    // An entry of another type counts as missing, so asValueVector() below is only reached for an
    // array.
    if (it == definitions.end() || it->second.getType() != engine::Variant::Type::VECTOR) {
        ORCHARD_LOGW(TAG, "%s: no step list \"%s\"; no process", fileName.c_str(), name.c_str());
        return nullptr;
    }
    return createProcessByProcessSteps(name, it->second.asValueVector());
}

} // namespace Process_NS
