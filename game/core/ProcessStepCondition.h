#pragma once

#include "game/core/ProcessStep.h"

#include <map>
#include <string>
#include <typeinfo>

namespace Process_NS {

// Targets of a condition besides step class names. The spellings are the system's own.
inline constexpr const char* kProcessStepControlNext = "kProcessStepControlNext";
inline constexpr const char* kProcessStepControlPreviours = "kProcessStepControlPreviours";
inline constexpr const char* kProcessStepControlStop = "kProcessStepControlStop";

// A step whose result key picks the next step from a table filled in the constructor.
// "Next" and "previous" count from this step's own index. A key without an entry leaves the
// process waiting on this step.
class ProcessStepCondition : public ProcessStep {
public:
    using ProcessStep::ProcessStep;

    void excute() override;
    virtual std::string getKeyByConditions() = 0;

    // The first target given for a key stays.
    void insertCondition(const std::string& key, const std::type_info& stepClass);
    void insertCondition(const std::string& key, const std::string& target);
    // Key -> target, as inserted.
    std::map<std::string, std::string> getConditions() const;

private:
    // A target, told apart once: every transition used to compare it with each control's
    // spelling and then with each step's class name.
    struct Target {
        enum Kind { kStep, kNext, kPrevious, kStop };
        explicit Target(std::string targetName);
        // The step's index in the process, looked up again only once steps were added (steps
        // are only ever appended, so a step found stays the first of its class).
        int stepIndex(const Process& process);

        std::string name;
        Kind kind;
        int index = -1;
        size_t resolvedForSteps = 0;
    };
    std::map<std::string, Target> _conditions;
};

} // namespace Process_NS
