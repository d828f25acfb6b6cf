#pragma once

#include "engine/base/Ref.h"

#include <climits>
#include <string>
#include <typeinfo>

namespace Event_NS {
class EventObserver;
}

namespace Process_NS {

class Process;

// One step of a process: does its work in excute() each time it is entered, then says where
// the process goes next. The process owns its steps; the step's pointer back is not owned and
// is cleared when the process goes away, after which transitions do nothing.
class ProcessStep : public engine::Ref {
public:
    static constexpr unsigned kNoStepIndex = UINT_MAX;

    // Steps are abstract; concrete ones are made by their create(process).
    explicit ProcessStep(Process* process) : _process(process) {}
    ~ProcessStep() override;

    virtual unsigned getStepIndex() const { return _stepIndex; }
    virtual void setStepIndex(unsigned index) { _stepIndex = index; }
    virtual void excute() = 0;

    Process* getProcess() const { return _process; }
    bool isAddedToProcess() const { return _process && _stepIndex != kNoStepIndex; }

protected:
    // Every transition ends here: the process moves to `index` and owes one execution, which
    // runs at a later tick. A step that observes events stops observing as it moves on.
    void moveProcessTo(int index);
    void removeEventRegistrations();

private:
    friend class Process;

    Process* _process;
    unsigned _stepIndex = kNoStepIndex;
    // The step as an observer, found once: every transition asks, and a failed cross cast
    // compares class names.
    Event_NS::EventObserver* _observer = nullptr;
    bool _isObserverKnown = false;
};

// The readable class name of a step class; condition tables and class-name look-ups use it.
std::string getStepClassName(const std::type_info& stepClass);

} // namespace Process_NS
