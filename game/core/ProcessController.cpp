/*
 * Keeps one process per name in a map and makes itself the delegate of each process it runs. The
 * map's reference keeps a process alive between ticks, and look-up and stopping go through the
 * same map. Callbacks from a process leave as notifications that carry the process, so observers
 * need no pointer to this controller.
 */
#include "game/core/ProcessController.h"

#include "engine/base/SingletonRef.h"

#include "engine/base/NotificationCenter.h"

#include <utility>

namespace Process_NS {

namespace {
engine::SingletonRef<ProcessController> s_controller;
}

ProcessController* ProcessController::getInstance() {
    return s_controller.getOrCreate([] { return new ProcessController; });
}

void ProcessController::destoryInstance() {
    s_controller.reset();
}

ProcessController::~ProcessController() {
    // Processes that outlive the controller must not call back into it.
    for (auto& [name, process] : _processes) {
        // A process that was given another delegate after runProcess() keeps it.
        if (process->getDelegate() == this) {
            process->setDelegate(nullptr);
        }
    }
}

void ProcessController::runProcess(Process* process) {
    if (!process) {
        return;
    }
    // Taken before the erase below: when the same process is run again, the map may hold its last
    // reference.
    engine::RefPtr<Process> incoming(process);
    process->setDelegate(this);
    process->run();
    // Erasing may destroy the older process (which unschedules it); it hears nothing.
    _processes.erase(process->getProcessName());
    // emplace() leaves an existing entry as it is, so the name must have been erased first.
    _processes.emplace(process->getProcessName(), std::move(incoming));
}

// The pointer is borrowed from the map; a caller that keeps it past a replacement needs its own
// reference.
Process* ProcessController::getCurrentProcessByProcessName(const std::string& name) const {
    auto it = _processes.find(name);
    return it == _processes.end() ? nullptr : it->second.get();
}

void ProcessController::stopCurrentProcessByProcessName(const std::string& name) {
    if (Process* process = getCurrentProcessByProcessName(name)) {
        process->stop();
    }
}

void ProcessController::onProcessRun(Process* process) {
    engine::NotificationCenter::getInstance()->postNotification("kProcessControllerProcessRun",
                                                                process);
}

void ProcessController::onProcessFinished(Process* process) {
    engine::NotificationCenter::getInstance()->postNotification("kProcessControllerProcessFinished",
                                                                process);
}

void ProcessController::onProcessStoped(Process* process) {
    engine::NotificationCenter::getInstance()->postNotification("kProcessControllerProcessStopped",
                                                                process);
}

} // namespace Process_NS
