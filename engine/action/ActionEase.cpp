/*
 * Wraps an interval action so that its progress is bent by a curve. The inherited step keeps the
 * time, and update hands the eased value to the inner action, whose own step is not called here.
 */
#include "engine/action/ActionEase.h"

namespace engine {

RefPtr<ActionEase> ActionEase::create(ActionInterval* action, EaseType type, float param) {
    if (!action) {
        return nullptr;
    }
    return makeAutoreleased<ActionEase>(action, type, param);
}

RefPtr<ActionEase> ActionEase::easeIn(ActionInterval* action, float rate) {
    return create(action, EaseType::In, rate);
}

RefPtr<ActionEase> ActionEase::easeOut(ActionInterval* action, float rate) {
    return create(action, EaseType::Out, rate);
}

RefPtr<ActionEase> ActionEase::easeInOut(ActionInterval* action, float rate) {
    return create(action, EaseType::InOut, rate);
}

RefPtr<ActionEase> ActionEase::backOut(ActionInterval* action) {
    return create(action, EaseType::BackOut);
}

RefPtr<ActionEase> ActionEase::elasticOut(ActionInterval* action, float period) {
    return create(action, EaseType::ElasticOut, period);
}

ActionEase::ActionEase(ActionInterval* action, EaseType type, float param)
    : _inner(action), _type(type), _param(param) {
    // Copies the duration once, so later changes to the inner action's duration do not reach the
    // ease. The action must not be null here; create checks that first.
    initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// With EaseType::In and rate 2, progress 0.5 reaches the inner action as 0.25.
void ActionEase::update(float progress) {
    _inner->update(ease(_type, progress, _param));
}

} // namespace engine
