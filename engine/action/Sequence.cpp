/*
 * Lays actions end to end on one time line and hands the current one its own share of the
 * progress. One update can finish several actions and start the next, so a long frame skips none
 * of them.
 */
#include "engine/action/Sequence.h"

#include <algorithm>

namespace engine {

RefPtr<Sequence> Sequence::create(Actions actions) {
    return makeAutoreleased<Sequence>(std::move(actions));
}

Sequence::Sequence(Actions actions) {
    // Nulls go first, as the loop below reads durations.
    std::erase(actions, nullptr);
    _actions = std::move(actions);
    float total = 0.0f;
    for (const auto& action : _actions) {
        total += action->getDuration();
        // Durations 1, 0 and 2 give ends 1, 1 and 3.
        _ends.push_back(total);
    }
    initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The first action starts in update, not here, so each one reads its starting values when its
    // turn comes.
    _current = -1;
}

void Sequence::stop() {
    if (_current >= 0 && _current < int(_actions.size())) {
        _actions[size_t(_current)]->stop();
    }
    _current = int(_actions.size());
    ActionInterval::stop();
}

void Sequence::update(float progress) {
    Node* target = _target;
    float now = progress * _duration;
    while (_target && _current < int(_actions.size())) {
        // A finished action has been stopped and has no target, which is the sign to move on.
        if (_current < 0 || _actions[size_t(_current)]->getTarget() == nullptr) {
            ++_current;
            if (_current >= int(_actions.size())) {
                break;
            }
            _actions[size_t(_current)]->startWithTarget(target);
        }
        auto index = size_t(_current);
        FiniteTimeAction& action = *_actions[index];
        float begin = _ends[index] - action.getDuration();
        bool finished = now + kTimeEpsilon >= _ends[index] || progress >= 1.0f;
        // The last action follows eases that overshoot the end.
        bool last = index + 1 == _actions.size();
        // With actions of 1 s and 2 s and now at 2, the second gets (2 - 1) / 2 = 0.5.
        float local =
            action.getDuration() <= kTimeEpsilon ? 1.0f : (now - begin) / action.getDuration();
        if (finished && !(last && progress > 1.0f)) {
            local = 1.0f;
        }
        action.update(std::max(local, 0.0f));
        if (!finished || !_target) {
            return; // Still running, or the action stopped the whole sequence.
        }
        action.stop();
    }
}

} // namespace engine
