#pragma once

#include "engine/base/Ref.h"

#include <vector>

class Conditional;
class ConditionalJudger;

// Offers every reported condition to every registered judge, in registration order.
class ConditionalManager : public engine::Ref {
public:
    static ConditionalManager* getInstance();
    static void destroyInstance();

    // Not owned; a judge that goes away removes itself first. A judge added twice is kept once.
    void addJudger(ConditionalJudger* judger);
    void removeJudger(ConditionalJudger* judger);
    // Every judge sees the condition, even after one has matched; true when any matched.
    bool judge(Conditional* conditional);

private:
    ConditionalManager() = default;

    std::vector<ConditionalJudger*> _judgers;
};
