/*
 * Supplies minimal start-up parts: a launch process with a single step, the manager singleton, and
 * two calls that only log. The process is returned without being run, so the caller has to start
 * it.
 */
#include "game/core/StartupPlaceholders.h"

#include "engine/base/Log.h"
#include "game/core/ProcessStepNormal.h"
#include "game/core/ThirdManager.h"

namespace {

constexpr const char* TAG = "main";

class ProcessStepLaunchPlaceholder : public Process_NS::ProcessStepNormal {
public:
    using ProcessStepNormal::ProcessStepNormal;
    void excute() override {
        ORCHARD_LOGI(TAG, "launch flow not built yet: start-up ends here");
        // Moves the index from 0 to 1, past the only step, so a later tick ends the process.
        stepOver();
    }
};

} // namespace

engine::RefPtr<Process_NS::Process> StartupPlaceholders::createLaunchProcess() {
    auto process = Process_NS::Process::create(kLaunchProcessName);
    process->addProcessSteps(engine::makeAutoreleased<ProcessStepLaunchPlaceholder>(process.get()));
    return process;
}

void StartupPlaceholders::createThirdManager() {
    // Called for its side effect of creating the instance, which the singleton holder keeps.
    ThirdManager::getInstance();
}

void StartupPlaceholders::createExit() {
    ORCHARD_LOGD(TAG, "back-key handler not built yet");
}

void StartupPlaceholders::ensureView(const std::string& title) {
    ORCHARD_LOGD(TAG, "no view created for \"%s\": the host supplies it", title.c_str());
}
