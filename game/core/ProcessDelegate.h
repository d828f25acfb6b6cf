#pragma once

namespace Process_NS {

class Process;

// Told when a process ends. The process engine calls only onProcessFinished, whether the
// process ran off its last step or was stopped.
class ProcessDelegate {
public:
    virtual void onProcessRun(Process*) {}
    virtual void onProcessFinished(Process* process) = 0;
    virtual void onProcessStoped(Process*) {}
    virtual ~ProcessDelegate() = default;
};

} // namespace Process_NS
