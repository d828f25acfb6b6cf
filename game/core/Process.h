#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Variant.h"
#include "game/core/ProcessStep.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Process_NS {

class ProcessDelegate;

// An ordered list of steps run one after another on the frame scheduler, at most one step
// per tick. A transition only moves the index and owes one execution; the target step runs
// at a later tick, never inside the step that moved. A tick that finds the index out of range
// ends the process as finished, one that finds the stop flag set ends it as stopped; both
// clean it, call its own onFinished()/onStopped() and then the delegate's onProcessFinished().
class Process : public engine::Ref {
public:
    // The tick interval, 1/60 s as a single-precision float.
    static constexpr float kTickInterval = 0.016666668f;

    static engine::RefPtr<Process> create(const std::string& processName);
    explicit Process(std::string processName);
    // Cleans without callbacks; steps still held elsewhere lose their way back.
    ~Process() override;

    virtual const std::string& getProcessName() const { return _processName; }
    virtual int getCurrentStepIndex() const { return _currentStepIndex; }
    virtual ProcessDelegate* getDelegate() const { return _delegate; }
    // Not owned.
    virtual void setDelegate(ProcessDelegate* delegate) { _delegate = delegate; }
    virtual void onStopped() {}
    virtual void onFinished() {}

    // Null is ignored; the step gets the next index and the process keeps it.
    void addProcessSteps(engine::RefPtr<ProcessStep> step);
    // From step 0, whether new, finished or stopped; the first step runs at the first tick.
    void run();
    void stop();
    void clean();

    size_t getStepCount() const { return _steps.size(); }
    // Null (and a log line) for an index outside the list.
    ProcessStep* getStepByIndex(size_t index) const;
    ProcessStep* getCurrentStep() const;
    // The first step of exactly that class, or -1.
    int getStepIndexWithTypeInfo(const std::type_info& stepClass) const;
    int getStepIndexWithTypeInfo(const std::string& className) const;
    ProcessStep* getStepByTypeInfo(const std::type_info& stepClass) const;
    template <typename Step>
    Step* getStep() const {
        return static_cast<Step*>(getStepByTypeInfo(typeid(Step)));
    }

    void runNextStep();
    void processHandleLoop(float delta);

    bool isRunning() const;
    bool isStopRequested() const { return _stopRequested; }
    int getPendingRunCount() const { return _pendingRunCount; }
    // How many step executions the process has run: a count of where it is that does not
    // depend on the frame rate (a replay marks a time-over by it).
    unsigned long getStepsRun() const { return _stepsRun; }
    // Called after every step execution, outside the step (null removes).
    void setAfterStepHook(std::function<void()> hook) { _afterStep = std::move(hook); }

    // Builds a process from step names of the registry. Elements that are not strings and
    // names that are not registered are skipped (with a log line); indexes stay consecutive.
    static engine::RefPtr<Process> createProcessByProcessSteps(const std::string& name,
                                                               const engine::ValueVector& steps);
    // The named array of a property-list file, read afresh each time; null (and a log line)
    // when the file, the name or the array is missing.
    static engine::RefPtr<Process> createProcessByPlistFile(const std::string& name,
                                                            const std::string& fileName);
    // The named array of definitions already read from `fileName` (named in the log line),
    // for callers that make several processes of one file.
    static engine::RefPtr<Process> createProcessByDefinitions(const std::string& name,
                                                              const engine::VariantMap& definitions,
                                                              const std::string& fileName);

protected:
    // A jump made from outside the steps (a time-over, a second chance): the process moves to
    // `index` owing exactly one execution, whatever the interrupted step still owed, so no
    // step runs twice.
    void redirectToStep(int index) {
        _currentStepIndex = index;
        _pendingRunCount = 1;
    }

private:
    friend class ProcessStep;
    void moveToStep(int index);
    void end(bool finished);

    std::string _processName;
    std::vector<engine::RefPtr<ProcessStep>> _steps;
    // The class name of each step, taken once when it is added: condition steps name their
    // targets by class, and demangling on every transition was a measurable share of a battle.
    std::vector<std::string> _stepClassNames;
    // Answers of getStepIndexWithTypeInfo by the class's type_info, while the steps are the
    // ones they were found among: steps look each other up at every turn, and each failed
    // type_info comparison compares class names.
    mutable std::vector<std::pair<const std::type_info*, int>> _classIndexes;
    mutable size_t _classIndexesForSteps = 0;
    int _currentStepIndex = -1;
    ProcessDelegate* _delegate = nullptr;
    bool _stopRequested = false;
    int _pendingRunCount = 0;
    unsigned long _stepsRun = 0;
    std::function<void()> _afterStep;
};

} // namespace Process_NS
