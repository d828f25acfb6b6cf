#pragma once

#include "engine/action/Action.h"

namespace engine {

// Runs an action again and again until stopped.
class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(ActionInterval* action);
    explicit RepeatForever(ActionInterval* action) : _inner(action) {}

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float delta) override;

private:
    RefPtr<ActionInterval> _inner;
};

} // namespace engine
