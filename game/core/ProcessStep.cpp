#include "game/core/ProcessStep.h"

#include "game/core/EventCenter.h"
#include "game/core/Process.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Process_NS {

ProcessStep::~ProcessStep() = default;

void ProcessStep::removeEventRegistrations() {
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
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(stepClass.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(stepClass.name());
}

} // namespace Process_NS
