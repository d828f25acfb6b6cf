/*
 * Plays banner layouts, each with a named animation and an optional number, on one shared layer. A
 * banner starts hidden, plays after a short delay, reports its end through its completion and is
 * removed after a second delay. The layer keeps a reference to each banner until remove() calls
 * forget(). A harvest banner also holds up the battle through the process's action manager, with
 * the layer as the action node, so its end or the clearing of the layer has to release that hold.
 */
#include "game/battle/view/EjectAnimationLayer.h"

#include "engine/base/Log.h"
#include "engine/base/SingletonRef.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/core/ProcessActionManager.h"
#include "game/core/ui/LayoutUtil.h"

#include <algorithm>

using engine::RefPtr;

namespace {
// Not released at exit: the textures and scenes it reaches are gone by then (see
// CompositionRoot::shutdown).
engine::SingletonRef<EjectAnimationLayer>& instance() {
    static engine::SingletonRef<EjectAnimationLayer> layer;
    return layer;
}

void releaseHarvestHold() {
    // Without a current battle there is no hold to release.
    if (ProcessBattle* process = ProcessBattle::current()) {
        process->getActionManager()->removeActionNode(EjectAnimationLayer::getInstance());
    }
}
} // namespace

EjectAnimation::EjectAnimation(const std::string& layoutFile, const std::string& animationName,
                               std::optional<int> value)
    : _widget(LayoutUtil::createUIWithLayoutFile(layoutFile)), _animationName(animationName) {
    // With no value the text stays empty, and play() then leaves the layout's label as it is.
    if (value) {
        _numberText = std::to_string(*value);
    }
    if (_widget) {
        if (engine::LayoutAnimationSet* set = _widget->getLayoutAnimations()) {
            // Stopped and hidden, so that nothing of the banner shows before play().
            set->stop(animationName);
        }
        _widget->setVisible(false);
        addChild(_widget.get());
    }
    // The delay also lets playEjectAnimation() set the completion after the constructor has
    // returned.
    scheduleOnce([this](float) { play(); }, kPlayDelay, "play");
}

EjectAnimation::~EjectAnimation() = default;

void EjectAnimation::play() {
    // actionDone() may run within this call, and its completion may drop the layer's references to
    // this banner.
    RefPtr<EjectAnimation> self(this);
    engine::LayoutAnimationSet* set = _widget ? _widget->getLayoutAnimations() : nullptr;
    if (_widget) {
        _widget->setVisible(true);
        if (!_numberText.empty()) {
            auto* label = dynamic_cast<engine::LabelProtocol*>(
                LayoutUtil::getChildFromRoot2(_widget.get(), "bg", "combonumber"));
            if (label) {
                label->setString(_numberText);
            }
        }
    }
    // A missing layout, a missing animation set or a refused start still goes through
    // actionDone(), so the caller's completion runs and a harvest hold is released.
    if (!set || !set->play(_animationName, [this] { actionDone(); })) {
        ORCHARD_LOGW("EjectAnimation", "banner '%s' cannot play; it ends at once",
                     _animationName.c_str());
        actionDone();
    }
}

void EjectAnimation::actionDone() {
    if (_done) {
        return;
    }
    // Set before the stop and the completion, so a call to actionDone() from within either returns
    // at the check above.
    _done = true;
    RefPtr<EjectAnimation> self(this);
    engine::LayoutAnimationSet* set = _widget ? _widget->getLayoutAnimations() : nullptr;
    if (set) {
        set->stop(_animationName);
    }
    scheduleOnce([this](float) { remove(); }, kRemoveDelay, "remove");
    // Works on a copy, because remove() clears _completion and a completion that led there would
    // otherwise destroy the function while it runs.
    if (Completion completion = _completion) {
        completion();
    }
    if (set) {
        set->releaseAll();
    }
    // The battle is released only after the completion has run.
    if (_animationName == kHarvestTime) {
        releaseHarvestHold();
    }
}

void EjectAnimation::remove() {
    // Leaving the parent and the layer's list may drop the last references, and this object is
    // still needed until forget() returns.
    RefPtr<EjectAnimation> self(this);
    _completion = nullptr;
    if (_widget) {
        _widget->removeFromParent();
        _widget = nullptr;
    }
    removeFromParent();
    EjectAnimationLayer::getInstance()->forget(this);
}

EjectAnimationLayer* EjectAnimationLayer::getInstance() {
    return instance().getOrCreate([] { return new EjectAnimationLayer; });
}

void EjectAnimationLayer::deleteInstance() {
    if (instance().get()) {
        // clear() may release the harvest hold, which looks the layer up through getInstance(). It
        // has to run before reset(), or that lookup would create a new layer that the battle does
        // not know.
        instance().get()->clear();
        instance().get()->removeFromParent();
        instance().reset();
    }
}

void EjectAnimationLayer::playEjectAnimation(const std::string& layoutFile,
                                             const std::string& animationName,
                                             EjectAnimation::Completion completion,
                                             std::optional<int> value) {
    auto item = engine::makeAutoreleased<EjectAnimation>(layoutFile, animationName, value);
    // The list is kept beside the child list so that clear() can ask each banner for its name and
    // state.
    _animations.push_back(item);
    addChild(item.get());
    item->setCompletion(std::move(completion));
}

void EjectAnimationLayer::forget(EjectAnimation* animation) {
    // Matches by address; a banner no longer in the list, for instance after clear(), changes
    // nothing.
    _animations.erase(
        std::remove_if(_animations.begin(), _animations.end(),
                       [animation](const auto& held) { return held.get() == animation; }),
        _animations.end());
}

void EjectAnimationLayer::clear() {
    // A harvest banner that will never play must not leave the battle waiting for it.
    const bool holding = std::any_of(_animations.begin(), _animations.end(), [](const auto& item) {
        return !item->isDone() && item->getAnimationName() == EjectAnimation::kHarvestTime;
    });
    // Checked before the list is emptied. Finished harvest banners are left out, since
    // actionDone() has released their hold.
    if (holding) {
        releaseHarvestHold();
    }
    removeAllChildren();
    _animations.clear();
}
