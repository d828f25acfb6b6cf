#pragma once

#include "engine/action/Action.h"

#include <functional>

namespace engine {

// Calls a function (optionally with the target) when it is reached.
class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> function);
    static RefPtr<CallFunc> create(std::function<void(Node*)> function);
    explicit CallFunc(std::function<void(Node*)> function) : _function(std::move(function)) {}

protected:
    void execute() override;

private:
    std::function<void(Node*)> _function;
};

} // namespace engine
