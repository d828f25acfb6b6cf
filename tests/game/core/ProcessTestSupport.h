#pragma once

#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "game/core/Process.h"
#include "game/core/ProcessDelegate.h"
#include "game/core/ProcessStepCondition.h"
#include "game/core/ProcessStepNormal.h"

#include <string>

// Steps and processes that write what happens, with the frame it happened in, to one trace.
namespace process_testing {

inline std::string g_trace;

// The number of the frame now running (frames count from 1).
inline std::string frame() {
    return std::to_string(engine::Director::getInstance()->getTotalFrames() + 1);
}

inline void note(const std::string& what) {
    g_trace += (g_trace.empty() ? "" : " ") + what + "@" + frame();
}

// Notes its tag and ends itself at once.
template <int Tag>
class PassStep : public Process_NS::ProcessStepNormal {
public:
    static engine::RefPtr<PassStep> create(Process_NS::Process* process) {
        return engine::makeAutoreleased<PassStep>(process);
    }
    explicit PassStep(Process_NS::Process* process) : ProcessStepNormal(process) {}
    void excute() override {
        note("s" + std::to_string(Tag));
        stepOver();
    }
};

// Notes its tag and waits for someone to end it.
template <int Tag>
class WaitStep : public Process_NS::ProcessStepNormal {
public:
    explicit WaitStep(Process_NS::Process* process) : ProcessStepNormal(process) {}
    void excute() override { note("w" + std::to_string(Tag)); }
    using ProcessStepNormal::stepOver;
};

class KeyedCondition : public Process_NS::ProcessStepCondition {
public:
    KeyedCondition(Process_NS::Process* process, std::string key)
        : ProcessStepCondition(process), _key(std::move(key)) {}
    std::string getKeyByConditions() override {
        note("c");
        return _key;
    }

private:
    std::string _key;
};

class TracedProcess : public Process_NS::Process {
public:
    using Process::Process;
    void onStopped() override { note("stopped"); }
    void onFinished() override { note("finished"); }
};

struct TracingDelegate : Process_NS::ProcessDelegate {
    void onProcessFinished(Process_NS::Process* process) override {
        note("told:" + process->getProcessName());
    }
};

} // namespace process_testing
