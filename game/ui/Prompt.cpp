#include "game/ui/Prompt.h"

#include "game/battle/flow/CountDownEvent.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/LevelLimit.h"

#include <array>

namespace {
std::array<engine::RefPtr<Prompt>, 6>& prompts() {
    static std::array<engine::RefPtr<Prompt>, 6> all;
    return all;
}

engine::RefPtr<Prompt> makePrompt(int kind) {
    switch (kind) {
    case 0:
        return engine::makeAutoreleased<MoveScorePrompt>();
    case 1:
        return engine::makeAutoreleased<CancelTargetPrompt>();
    case 2:
        return engine::makeAutoreleased<KillBugsPrompt>();
    case 3:
        return engine::makeAutoreleased<TimeScorePrompt>();
    case 4:
        return engine::makeAutoreleased<CollectPrompt>();
    case 5:
        return engine::makeAutoreleased<CancelAllPrompt>();
    default:
        return nullptr;
    }
}
} // namespace

Prompt* Prompt::getInstanceWithLevel(Level* level) {
    const int kind = level ? level->getLevelType() : -1;
    if (kind < 0 || kind >= static_cast<int>(prompts().size())) {
        return nullptr;
    }
    engine::RefPtr<Prompt>& prompt = prompts()[static_cast<size_t>(kind)];
    if (!prompt) {
        prompt = makePrompt(kind);
    }
    prompt->setLevel(level);
    return prompt.get();
}

void Prompt::deleteInstances() {
    for (auto& prompt : prompts()) {
        prompt = nullptr;
    }
}

void Prompt::onClosed() {
    LevelLimit* limit = _level ? _level->getLevelLimit() : nullptr;
    if (limit && limit->getType() == LevelLimit::kTime) {
        CountDownEvent::create()->happen();
        return;
    }
    ProcessBattle* process = ProcessBattle::current();
    if (process && process->getState() == ProcessBattle::kNotStarted) {
        BattleStateChangeEvent::create(ProcessBattle::kPlaying)->happen();
    }
}
