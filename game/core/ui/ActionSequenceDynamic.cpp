/*
 * Polls from a per-frame update and hands the front action to the target node, paired with a
 * callback that reports its end. _ready is the gate: update() closes it when an action starts and
 * onActionFinish() opens it again, which lets the next one start. An action stays in the queue
 * while it plays and is erased when it finishes. Nothing plays until run() has been called;
 * actions added later are picked up by the same polling.
 */
#include "game/core/ui/ActionSequenceDynamic.h"

#include "engine/action/CallFunc.h"
#include "engine/action/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

engine::RefPtr<ActionSequenceDynamic> ActionSequenceDynamic::create(engine::Node* target,
                                                                    Completion completion) {
    return engine::makeAutoreleased<ActionSequenceDynamic>(target, std::move(completion));
}

ActionSequenceDynamic::ActionSequenceDynamic(engine::Node* target, Completion completion)
    : _target(target), _completion(std::move(completion)) {}

ActionSequenceDynamic::~ActionSequenceDynamic() {
    // The update callback captures a raw this, so it has to be unscheduled here.
    stop();
}

void ActionSequenceDynamic::addAction(engine::FiniteTimeAction* action) {
    if (action) {
        _actions.emplace_back(action);
    }
}

void ActionSequenceDynamic::insertAction(engine::FiniteTimeAction* action, int index) {
    if (!action) {
        return;
    }
    if (index < 0 || index > int(_actions.size())) {
        ORCHARD_LOGW("ui", "action queue position %d is outside 0..%zu; clamped", index,
                     _actions.size());
    }
    index = std::clamp(index, 0, int(_actions.size()));
    _actions.insert(_actions.begin() + index, engine::RefPtr<engine::FiniteTimeAction>(action));
}

void ActionSequenceDynamic::run() {
    _ready = true;
    if (!_scheduled) {
        _scheduled = true;
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(
            this, 0, false, [this](float delta) { update(delta); });
    }
}

void ActionSequenceDynamic::stop() {
    if (_scheduled) {
        // Only the polling ends; an action already handed to the node plays on and still reports
        // back.
        _scheduled = false;
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    }
}

void ActionSequenceDynamic::update(float) {
    if (!_ready || _actions.empty() || !_target) {
        return;
    }
    _ready = false;
    engine::RefPtr<engine::FiniteTimeAction> first = _actions.front();
    // The call keeps the queue alive until the action has finished.
    engine::RefPtr<ActionSequenceDynamic> self(this);
    _target->runAction(engine::Sequence::create(
        first, engine::CallFunc::create([self, first] { self->onActionFinish(first.get()); })));
}

void ActionSequenceDynamic::onActionFinish(engine::FiniteTimeAction* action) {
    _ready = true;
    // Searched by pointer, since insertAction() may have put another action in front meanwhile.
    auto found = std::find(_actions.begin(), _actions.end(), action);
    if (found != _actions.end()) {
        _actions.erase(found);
    }
    if (_actions.empty() && _completion) {
        // The callback may drop the last outside reference to the queue, so a reference and a copy
        // of the function are held during the call.
        engine::RefPtr<ActionSequenceDynamic> self(this);
        Completion completion = _completion;
        completion(this);
    }
}
