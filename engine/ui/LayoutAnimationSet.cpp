/*
 * Keeps a layout's animations by name and runs them as actions on the root, at most one run per
 * name. Playing puts the action into the running map and hands it to the root; the entry leaves
 * the map when the action reaches its end or is stopped. Only the natural end calls the caller's
 * completion. The root has to be set before anything can play.
 */
#include "engine/ui/LayoutAnimationSet.h"

#include "engine/base/Log.h"
#include "engine/ui/LayoutAnimationAction.h"
#include "engine/ui/Widget.h"

#include <memory>

namespace engine {

RefPtr<LayoutAnimationSet> LayoutAnimationSet::create(std::string layoutFile) {
    return makeAutoreleased<LayoutAnimationSet>(std::move(layoutFile));
}

LayoutAnimationSet::~LayoutAnimationSet() = default;

void LayoutAnimationSet::add(LayoutAnimation* animation) {
    if (animation) {
        // A later animation of the same name replaces the earlier one; a run already going keeps
        // its own reference to the old data.
        _animations[animation->getName()] = animation;
    }
}

LayoutAnimation* LayoutAnimationSet::get(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second.get();
}

std::vector<std::string> LayoutAnimationSet::getNames() const {
    std::vector<std::string> names;
    for (const auto& [name, animation] : _animations) {
        names.push_back(name);
    }
    return names;
}

bool LayoutAnimationSet::play(const std::string& name, Completion completion) {
    LayoutAnimation* animation = get(name);
    if (!animation || !_root) {
        ORCHARD_LOGW("ui", "layout '%s' has no animation '%s' to play", _layoutFile.c_str(),
                     name.c_str());
        return false;
    }
    stop(name);
    // The end call needs the action to tell a stale end from the current run.
    auto holder = std::make_shared<const Action*>(nullptr);
    // The callback has to exist before the action does, so it captures a shared slot that is
    // filled in right after. The pointer in it is only compared, never followed.
    RefPtr<LayoutAnimationAction> action = LayoutAnimationAction::create(
        animation, [this, name, holder, completion]() { finished(name, *holder, completion); });
    *holder = action.get();
    // Entered before the action runs, since finished() ignores an action that the map does not
    // hold.
    _running[name] = action;
    _root->runAction(action.get());
    return true;
}

void LayoutAnimationSet::finished(const std::string& name, const Action* outer,
                                  const Completion& completion) {
    auto it = _running.find(name);
    if (it == _running.end() || it->second.get() != outer) {
        return;
    }
    // The completion may release the layout (and with it this set): keep both alive.
    RefPtr<Widget> keepRoot(_root);
    RefPtr<LayoutAnimationSet> keepSelf(this);
    // Erased before the completion runs, so that the completion can play the same name again
    // without its new entry being removed here.
    _running.erase(it);
    if (completion) {
        completion();
    }
}

void LayoutAnimationSet::stop(const std::string& name) {
    auto it = _running.find(name);
    if (it == _running.end()) {
        return;
    }
    // The local reference keeps the action alive after its entry is gone. From the erase on,
    // `name` must not be used: stopAll() passes the key of the very entry erased.
    RefPtr<LayoutAnimationAction> action = std::move(it->second);
    _running.erase(it);
    if (_root) {
        _root->stopAction(action.get());
    }
}

void LayoutAnimationSet::stopAll() {
    // Takes the first entry anew each time, because stop() erases it and would invalidate a
    // running iterator.
    while (!_running.empty()) {
        stop(_running.begin()->first);
    }
}

void LayoutAnimationSet::pause(const std::string& name) {
    auto it = _running.find(name);
    if (it != _running.end()) {
        it->second->setPaused(true);
    }
}

void LayoutAnimationSet::resume(const std::string& name) {
    auto it = _running.find(name);
    if (it != _running.end()) {
        it->second->setPaused(false);
    }
}

bool LayoutAnimationSet::isPlaying(const std::string& name) const {
    auto it = _running.find(name);
    // A stopped action has no target: the root's clean-up may have ended it behind our back.
    return it != _running.end() && it->second->getTarget() != nullptr;
}

bool LayoutAnimationSet::isPaused(const std::string& name) const {
    auto it = _running.find(name);
    return it != _running.end() && it->second->isPaused();
}

void LayoutAnimationSet::releaseAll() {
    stopAll();
    _animations.clear();
}

} // namespace engine
