/*
 * Gives steps their way onward and their readable class names. A transition first drops the step's
 * event registrations, then has the process record the new index and one more owed execution, so
 * the target never runs inside the call.
 */
#include "game/core/ProcessStep.h"

#include "game/core/EventCenter.h"
#include "game/core/Process.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <unordered_map>

namespace Process_NS {

ProcessStep::~ProcessStep() = default;

void ProcessStep::removeEventRegistrations() {
    // A null _observer can mean not yet asked or not an observer; the flag tells them apart, so a
    // failed cast is not repeated.
    if (!_isObserverKnown) {
        _observer = dynamic_cast<Event_NS::EventObserver*>(this);
        _isObserverKnown = true;
    }
    Event_NS::EventCenter* center = Event_NS::EventCenter::getExistingInstance();
    if (_observer && center) {
        center->removeAllObserver(_observer);
    }
}

void ProcessStep::moveProcessTo(int index) {
    if (!isAddedToProcess()) {
        return;
    }
    removeEventRegistrations();
    _process->moveToStep(index);
}

std::string getStepClassName(const std::type_info& stepClass) {
    // Every battle builds its steps and their condition tables anew, each naming classes:
    // a name is demangled once for the run.
    static std::unordered_map<const std::type_info*, std::string> s_names;
    if (auto it = s_names.find(&stepClass); it != s_names.end()) {
        return it->second;
    }
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence the free deleter; if it fails, the mangled
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(stepClass.name(), nullptr, nullptr, &status), std::free);
    std::string name =
        status == 0 && demangled ? std::string(demangled.get()) : std::string(stepClass.name());
    s_names.emplace(&stepClass, name);
    return name;
}

} // namespace Process_NS
