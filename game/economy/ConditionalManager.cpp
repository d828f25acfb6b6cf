#include "game/economy/ConditionalManager.h"

#include "engine/base/RefPtr.h"
#include "game/data/Conditional.h"
#include "game/data/ConditionalJudger.h"

#include <algorithm>
#include <utility>

namespace {
ConditionalManager* s_manager = nullptr;
}

ConditionalManager* ConditionalManager::getInstance() {
    if (!s_manager) {
        s_manager = new ConditionalManager;
    }
    return s_manager;
}

void ConditionalManager::destroyInstance() {
    if (ConditionalManager* manager = std::exchange(s_manager, nullptr)) {
        manager->release();
    }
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
    engine::RefPtr<Conditional> keepAlive(conditional);
    bool matched = false;
    // A judge's reward may register or remove judges.
    for (ConditionalJudger* judger : std::vector<ConditionalJudger*>(_judgers)) {
        if (std::find(_judgers.begin(), _judgers.end(), judger) != _judgers.end()) {
            matched = judger->judge(conditional) || matched;
        }
    }
    return matched;
}
