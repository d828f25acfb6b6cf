/*
 * Keeps the list of judges and passes each reported condition through it. Judges are held as plain
 * pointers, so the list must stay correct even while a judge is changing it.
 */
#include "game/economy/ConditionalManager.h"

#include "engine/base/SingletonRef.h"

#include "engine/base/RefPtr.h"
#include "game/data/Conditional.h"
#include "game/data/ConditionalJudger.h"

#include <algorithm>
#include <utility>

namespace {
engine::SingletonRef<ConditionalManager> s_manager;
}

ConditionalManager* ConditionalManager::getInstance() {
    return s_manager.getOrCreate([] { return new ConditionalManager; });
}

void ConditionalManager::destroyInstance() {
    s_manager.reset();
}

void ConditionalManager::addJudger(ConditionalJudger* judger) {
    if (judger && std::find(_judgers.begin(), _judgers.end(), judger) == _judgers.end()) {
        _judgers.push_back(judger);
    }
}

void ConditionalManager::removeJudger(ConditionalJudger* judger) {
    _judgers.erase(std::remove(_judgers.begin(), _judgers.end(), judger), _judgers.end());
}

bool ConditionalManager::judge(Conditional* conditional) {
    if (!conditional) {
        return false;
    }
    // Holds a reference for the whole loop, so the condition outlives whatever a reward releases.
    engine::RefPtr<Conditional> keepAlive(conditional);
    bool matched = false;
    // A judge's reward may register or remove judges.
    for (ConditionalJudger* judger : std::vector<ConditionalJudger*>(_judgers)) {
        // The loop walks a copy, so changes to the list cannot break the iteration. This check
        // skips a judge removed meanwhile, whose pointer may be dangling; one added meanwhile
        // waits for the next condition.
        if (std::find(_judgers.begin(), _judgers.end(), judger) != _judgers.end()) {
            // judge() stands left of || so that an earlier match cannot short-circuit it.
            matched = judger->judge(conditional) || matched;
        }
    }
    return matched;
}
