/*
 * Turns frame deltas into progress for timed actions and a single run for instant ones.
 * ActionInterval::step adds up time and passes progress to update, while ActionInstant::step calls
 * update(1), which runs execute once per start.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

void Action::stop() {
    _target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
    _done = false;
}

// A duration of 0.5 with 0.125 elapsed gives 0.25; a zero duration gives 1 without dividing.
float ActionInterval::progressAt(double elapsed) const {
    if (_duration <= kTimeEpsilon || elapsed + kTimeEpsilon >= _duration) {
        return 1.0f;
    }
    return static_cast<float>(std::max(0.0, elapsed / _duration));
}

void ActionInterval::step(float delta) {
    _elapsed += delta;
    float progress = progressAt(_elapsed);
    update(progress);
    if (progress >= 1.0f) {
        _done = true;
    }
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
    _executed = false;
}

void ActionInstant::step(float) {
    update(1.0f);
    _done = true;
}

void ActionInstant::update(float) {
    if (_executed) {
        return;
    }
    // Set before execute(), so a nested update cannot run it twice.
    _executed = true;
    execute();
}

} // namespace engine
