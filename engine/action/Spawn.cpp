/*
 * Drives several actions on one target from a shared clock, stopping shorter ones as they run out.
 * The longest stay unfinished until stop() ends them together with the group.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

namespace engine {

RefPtr<Spawn> Spawn::create(Actions actions) {
    return makeAutoreleased<Spawn>(std::move(actions));
}

Spawn::Spawn(Actions actions) {
    // A null entry would break the duration loop below.
    std::erase(actions, nullptr);
    _actions = std::move(actions);
    float longest = 0.0f;
    for (const auto& action : _actions) {
        longest = std::max(longest, action->getDuration());
    }
    initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (auto& action : _actions) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < _finished.size(); ++i) {
        // Actions that ran out earlier were already stopped by update. Before the first start the
        // list is empty, so nothing is stopped.
        if (!_finished[i]) {
            _actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float progress) {
    float now = progress * _duration;
    // The target is checked again for each action, because one of them may have stopped the group.
    for (size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) {
            continue;
        }
        FiniteTimeAction& action = *_actions[i];
        float d = action.getDuration();
        bool longest = d + kTimeEpsilon >= _duration;
        // The longest action follows the progress as it is (eases may overshoot); shorter
        // ones end at their own duration.
        float local = longest ? progress : (d <= kTimeEpsilon ? 1.0f : std::min(1.0f, now / d));
        action.update(local);
        if (!longest && (local >= 1.0f || now + kTimeEpsilon >= d)) {
            _finished[i] = true;
            action.stop();
        }
    }
}

} // namespace engine
