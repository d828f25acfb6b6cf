#pragma once

#include "engine/action/Action.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <vector>

namespace engine {
class Node;
}

// A queue of actions that play strictly one after another on one node; the next starts on
// the frame after the previous one ended. Actions may be added while others play; the
// completion runs every time the queue runs empty.
class ActionSequenceDynamic : public engine::Ref {
public:
    using Completion = std::function<void(ActionSequenceDynamic*)>;

    static engine::RefPtr<ActionSequenceDynamic> create(engine::Node* target,
                                                        Completion completion = nullptr);
    // `target` is a back-pointer: whoever owns this queue keeps the node alive.
    ActionSequenceDynamic(engine::Node* target, Completion completion);

    void addAction(engine::FiniteTimeAction* action);
    // At that position of the queue (clamped to the queue's ends).
    void insertAction(engine::FiniteTimeAction* action, int index);
    void run();
    void stop();
    void onActionFinish(engine::FiniteTimeAction* action);

    size_t getActionCount() const { return _actions.size(); }
    bool isReady() const { return _ready; }
    engine::Node* getTarget() const { return _target; }

protected:
    ~ActionSequenceDynamic() override;

private:
    void update(float delta);

    engine::Node* _target;
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> _actions;
    Completion _completion;
    bool _ready = false;
    bool _scheduled = false;
};
