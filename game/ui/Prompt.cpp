/*
 * Keeps one announcement panel per level type and starts play when it closes. A level's type
 * number picks the panel, which is made on first request, cached until deleteInstances, and
 * pointed at the requesting level each time. Once the layout is up, getUIChildren reads the
 * level's target and limit and writes their numbers into the widgets. Closing then fires
 * CountDownEvent or BattleStateChangeEvent.
 */
#include "game/ui/Prompt.h"

#include "game/battle/flow/CountDownEvent.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/LevelLimit.h"

#include "engine/scene/LabelProtocol.h"
#include "engine/ui/Widget.h"
#include "game/battle/model/LevelLimitMovement.h"
#include "game/battle/model/LevelLimitTime.h"
#include "game/battle/model/LevelTargetKillBug.h"
#include "game/battle/model/LevelTargetRemove.h"
#include "game/battle/model/LevelTargetScore.h"
#include "game/battle/view/RoleByElementId.h"

#include <array>

namespace {
// Index = level type. The slots hold references, so the raw pointer given out by
// getInstanceWithLevel stays valid until deleteInstances.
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
    // A null level becomes -1 and so takes the same null return as a type outside 0 to 5, before
    // the array is indexed.
    const int kind = level ? level->getLevelType() : -1;
    if (kind < 0 || kind >= static_cast<int>(prompts().size())) {
        return nullptr;
    }
    engine::RefPtr<Prompt>& prompt = prompts()[static_cast<size_t>(kind)];
    if (!prompt) {
        prompt = makePrompt(kind);
    }
    // Set on each request: a cached panel still points at the level of its previous use.
    prompt->setLevel(level);
    return prompt.get();
}

void Prompt::deleteInstances() {
    for (auto& prompt : prompts()) {
        prompt = nullptr;
    }
}

namespace {
void setText(engine::Widget* widget, const std::string& text) {
    // A null widget or one that is no label makes the cast null, so a layout may leave out numbers
    // it does not show.
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(widget)) {
        label->setString(text);
    }
}

void showRole(engine::Widget* frame, int elementId) {
    if (!frame) {
        return;
    }
    if (engine::RefPtr<engine::Node> role = createRoleByElementId(elementId)) {
        const engine::Size size = frame->getContentSize();
        role->setPosition(size.width * 0.5f, size.height * 0.5f);
        frame->addChild(role.get());
    }
}
} // namespace

void Prompt::getUIChildren(engine::Widget* root) {
    engine::Widget* node = root->getChildWidget("node");
    if (!node || !_level) {
        return;
    }
    LevelTarget* target = _level->getLevelTarget();
    LevelLimit* limit = _level->getLevelLimit();
    // Target and limit are tested independently: a score target with a move limit fills both
    // "targetscore" and "moves".
    if (auto* score = dynamic_cast<LevelTargetScore*>(target)) {
        setText(node->getChildWidget("targetscore"), std::to_string(score->getScore()));
    }
    if (auto* moves = dynamic_cast<LevelLimitMovement*>(limit)) {
        setText(node->getChildWidget("moves"), std::to_string(moves->getMaxMoves()));
    }
    if (auto* time = dynamic_cast<LevelLimitTime*>(limit)) {
        setText(node->getChildWidget("time"), std::to_string(time->getTime()));
    }
    if (auto* bugs = dynamic_cast<LevelTargetKillBug*>(target)) {
        showRole(node->getChildWidget("targetframe"), 1200);
        setText(node->getChildWidget("bugcount"), std::to_string(bugs->getTargetBugCount()));
    }
    if (auto* removal = dynamic_cast<LevelTargetRemove*>(target)) {
        const auto& entries = removal->getRemoveTargetDatas();
        // The first entry goes to the unnumbered widgets as well as to number 1. With two entries,
        // "targetframe" and "targetframe1" show entry 0 and "targetframe2" shows entry 1; a fifth
        // entry is not shown.
        if (!entries.empty()) {
            showRole(node->getChildWidget("targetframe"), entries[0].targetId);
            setText(node->getChildWidget("targetnumber"), std::to_string(entries[0].initialCount));
        }
        for (size_t k = 0; k < entries.size() && k < 4; ++k) {
            const std::string n = std::to_string(k + 1);
            showRole(node->getChildWidget("targetframe" + n), entries[k].targetId);
            setText(node->getChildWidget("targetnumber" + n),
                    std::to_string(entries[k].initialCount));
        }
    }
}

void Prompt::onClosed() {
    LevelLimit* limit = _level ? _level->getLevelLimit() : nullptr;
    if (limit && limit->getType() == LevelLimit::kTime) {
        CountDownEvent::create()->happen();
        return;
    }
    ProcessBattle* process = ProcessBattle::current();
    // Just a battle that has not started is set to playing; one already in another state keeps it.
    if (process && process->getState() == ProcessBattle::kNotStarted) {
        BattleStateChangeEvent::create(ProcessBattle::kPlaying)->happen();
    }
}
