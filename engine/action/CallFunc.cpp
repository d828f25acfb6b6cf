#include "engine/action/CallFunc.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<CallFunc> CallFunc::create(std::function<void()> function) {
    return makeAutoreleased<CallFunc>([f = std::move(function)](Node*) {
        if (f) {
            f();
        }
    });
}

RefPtr<CallFunc> CallFunc::create(std::function<void(Node*)> function) {
    return makeAutoreleased<CallFunc>(std::move(function));
}

void CallFunc::execute() {
    if (!_function) {
        return;
    }
    // The function may stop this action (and drop the last other reference to it).
    RefPtr<CallFunc> self(this);
    RefPtr<Node> target(_target);
    auto function = _function;
    function(target.get());
}

} // namespace engine
