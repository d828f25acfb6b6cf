#include "engine/ui/LayoutAnimationAction.h"

#include "engine/ui/Widget.h"

namespace engine {

RefPtr<LayoutAnimationAction> LayoutAnimationAction::create(LayoutAnimation* animation) {
    return makeAutoreleased<LayoutAnimationAction>(animation);
}

LayoutAnimationAction::LayoutAnimationAction(LayoutAnimation* animation) : _animation(animation) {
    initWithDuration(animation->getDuration());
}

void LayoutAnimationAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _root = dynamic_cast<Widget*>(target);
    _widgets.clear();
    for (const LayoutTrack& track : _animation->getTracks()) {
        Widget* widget = nullptr;
        if (_root) {
            widget = track.widgetPath.empty() ? nullptr : _root->getWidgetByPath(track.widgetPath);
        }
        _widgets.emplace_back(widget);
    }
}

void LayoutAnimationAction::stop() {
    _widgets.clear();
    _root = nullptr;
    ActionInterval::stop();
}

void LayoutAnimationAction::step(float delta) {
    if (!_paused) {
        ActionInterval::step(delta);
    }
}

void LayoutAnimationAction::update(float progress) {
    float time = progress * _animation->getDuration();
    const auto& tracks = _animation->getTracks();
    for (size_t i = 0; i < tracks.size() && i < _widgets.size(); ++i) {
        Widget* widget = tracks[i].widgetPath.empty() ? _root : _widgets[i].get();
        if (widget) {
            tracks[i].apply(*widget, time);
        }
    }
}

} // namespace engine
