/*
 * Advances a key-framed layout animation as an action on a widget tree. Starting looks up every
 * track's path once, and later frames reach the widgets by index. Each unpaused step moves the
 * clock on and has the tracks write their values into the widgets. Stopping drops the widgets and
 * the root without running the completion.
 */
#include "engine/ui/LayoutAnimationAction.h"

#include "engine/ui/Widget.h"

#include <cmath>

namespace engine {

RefPtr<LayoutAnimationAction> LayoutAnimationAction::create(LayoutAnimation* animation,
                                                            std::function<void()> completion) {
    return makeAutoreleased<LayoutAnimationAction>(animation, std::move(completion));
}

LayoutAnimationAction::LayoutAnimationAction(LayoutAnimation* animation,
                                             std::function<void()> completion)
    : _animation(animation), _completion(std::move(completion)) {}

void LayoutAnimationAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _root = dynamic_cast<Widget*>(target);
    _elapsed = 0.0;
    _done = false;
    _widgets.clear();
    for (const LayoutTrack& track : _animation->getTracks()) {
        _widgets.emplace_back(_root ? _root->getWidgetByPath(track.widgetPath) : nullptr);
    }
}

void LayoutAnimationAction::stop() {
    _widgets.clear();
    _root = nullptr;
    Action::stop();
}

void LayoutAnimationAction::show(float time) {
    const auto& tracks = _animation->getTracks();
    for (size_t i = 0; i < tracks.size() && i < _widgets.size(); ++i) {
        Widget* widget = tracks[i].widgetPath.empty() ? _root : _widgets[i].get();
        if (widget) {
            tracks[i].apply(*widget, time);
        }
    }
}

void LayoutAnimationAction::step(float delta) {
    if (_paused || _done) {
        return;
    }
    _elapsed += delta;
    double duration = _animation->getDuration();
    // Wraps the time and keeps the remainder: 2.5 s into a 2 s loop shows 0.5 s. A looping
    // animation of duration 0 cannot be wrapped, so it falls through and ends like a non-looping
    // one.
    if (_animation->isLoop() && duration > 0.0) {
        _elapsed = std::fmod(_elapsed, duration);
        show(float(_elapsed));
        return;
    }
    if (_elapsed + FiniteTimeAction::kTimeEpsilon < duration) {
        show(float(_elapsed));
        return;
    }
    show(float(duration));
    _done = true;
    if (_completion) {
        // Moved to a local so that it runs at most once and outlives this action if the callback
        // releases it; no member is touched after the call.
        std::function<void()> completion = std::move(_completion);
        completion();
    }
}

} // namespace engine
