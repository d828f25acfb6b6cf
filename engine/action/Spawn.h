#pragma once

#include "engine/action/Action.h"

#include <vector>

namespace engine {

// Runs actions at the same time; it lasts as long as the longest of them.
class Spawn : public ActionInterval {
public:
    using Actions = std::vector<RefPtr<FiniteTimeAction>>;
    static RefPtr<Spawn> create(Actions actions);
    template <typename... T>
    static RefPtr<Spawn> create(const RefPtr<T>&... actions) {
        return create(Actions{RefPtr<FiniteTimeAction>(actions)...});
    }
    explicit Spawn(Actions actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Actions _actions;
    std::vector<bool> _finished;
};

} // namespace engine
