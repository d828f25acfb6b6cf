#include "engine/action/RepeatForever.h"

namespace engine {

RefPtr<RepeatForever> RepeatForever::create(ActionInterval* action) {
    if (!action) {
        return nullptr;
    }
    return makeAutoreleased<RepeatForever>(action);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(float delta) {
    Node* target = _target;
    _inner->step(delta);
    if (!_target || !_inner->isDone()) {
        return;
    }
    // The time past the end starts the next round, so rounds do not drift.
    float over = _inner->getElapsed() - _inner->getDuration();
    _inner->stop();
    _inner->startWithTarget(target);
    if (over > 0.0f && _inner->getDuration() > over) {
        _inner->step(over);
    }
}

} // namespace engine
