/*
 * Spreads the progress of the whole repeat over rounds of one inner action, with update ending
 * every round that is due before it moves the current one.
 */
#include "engine/action/Repeat.h"

#include <algorithm>
#include <cmath>

namespace engine {

RefPtr<Repeat> Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        return nullptr;
    }
    return makeAutoreleased<Repeat>(action, times);
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times) : _inner(action), _times(times) {
    initWithDuration(action->getDuration() * float(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    if (_times > 0) {
        _inner->startWithTarget(target);
    }
}

void Repeat::stop() {
    // After the last round update has already stopped the inner action, so it is not stopped
    // twice.
    if (_completed < _times) {
        _inner->stop();
    }
    _completed = _times;
    ActionInterval::stop();
}

void Repeat::update(float progress) {
    Node* target = _target;
    float inner = _inner->getDuration();
    float now = progress * _duration;
    // Rounds that have ended by now (all of them at the end, or for an instant action).
    unsigned due = _times;
    // Three rounds of 0.5 s at progress 0.5 give now = 0.75 and due = 1, leaving the second round
    // half done.
    if (progress < 1.0f && inner > kTimeEpsilon) {
        due = std::min(_times, unsigned(std::floor((now + kTimeEpsilon) / inner)));
    }
    while (_completed < due && _target) {
        _inner->update(1.0f);
        // A null target here means the update stopped this repeat, so no further round may start.
        if (!_target) {
            return;
        }
        _inner->stop();
        ++_completed;
        if (_completed < _times) {
            _inner->startWithTarget(target);
        }
    }
    if (_completed < _times && _target && inner > kTimeEpsilon) {
        _inner->update((now - float(_completed) * inner) / inner);
    }
}

} // namespace engine
