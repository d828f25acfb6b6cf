#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Process.h"
#include "game/core/ProcessDelegate.h"

#include <string>
#include <unordered_map>

namespace Process_NS {

// Runs processes by name and keeps them alive. Running a process under a name that is taken
// drops the older one without stopping it or calling it back. Finished processes stay until
// replaced. Its delegate callbacks post "kProcessControllerProcess..." notifications.
class ProcessController : public engine::Ref, public ProcessDelegate {
public:
    static ProcessController* getInstance();
    static void destoryInstance();

    // Null is ignored.
    void runProcess(Process* process);
    Process* getCurrentProcessByProcessName(const std::string& name) const;
    void stopCurrentProcessByProcessName(const std::string& name);

    void onProcessRun(Process* process) override;
    void onProcessFinished(Process* process) override;
    void onProcessStoped(Process* process) override;

private:
    ProcessController() = default;
    ~ProcessController() override;

    std::unordered_map<std::string, engine::RefPtr<Process>> _processes;
};

} // namespace Process_NS
