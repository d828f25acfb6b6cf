#pragma once

#include "engine/action/Action.h"

#include <vector>

namespace engine {

// Runs actions one after another; an instant action runs in the same frame as the end of
// the action before it.
class Sequence : public ActionInterval {
public:
    using Actions = std::vector<RefPtr<FiniteTimeAction>>;
    static RefPtr<Sequence> create(Actions actions);
    template <typename... T>
    static RefPtr<Sequence> create(const RefPtr<T>&... actions) {
        return create(Actions{RefPtr<FiniteTimeAction>(actions)...});
    }
    explicit Sequence(Actions actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Actions _actions;
    std::vector<float> _ends; // Each action's end time within the sequence.
    int _current = -1;
};

} // namespace engine
