#include "game/ui/BaseUI.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "game/battle/model/BattlePauseEvent.h"
#include "game/core/ui/LayoutUtil.h"
#include "game/ui/PanelHost.h"
#include "game/ui/PauseEvent.h"

#include <algorithm>

namespace {

// The full-window veil a pop-up's layout lays over the screen under it.
constexpr const char* kVeil = "veil";

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// Every panel in the order its tree was last built: there is no stack of panels, so this is
// what tells the back key which one is on top. Not owned: a panel leaves it when it goes.
// Never destroyed: the panels kept by singletons leave it during the exit's static teardown,
// which may come after a static list's own. Made by the first build, so a panel's destructor
// never allocates (it may run while unwinding from an allocation that failed).
std::vector<BaseUI*>* s_builtOrder = nullptr;

std::vector<BaseUI*>& builtOrder() {
    if (!s_builtOrder) {
        s_builtOrder = new std::vector<BaseUI*>;
    }
    return *s_builtOrder;
}

void forget(BaseUI* panel) {
    if (s_builtOrder) {
        auto& panels = *s_builtOrder;
        panels.erase(std::remove(panels.begin(), panels.end(), panel), panels.end());
    }
}

} // namespace

BaseUI::~BaseUI() {
    forget(this);
    if (engine::Director* director = engine::Director::getInstance()) {
        director->getScheduler()->unscheduleAllForTarget(this);
    }
}

engine::LayoutAnimationSet* BaseUI::animations() const {
    return _widget ? _widget->getLayoutAnimations() : nullptr;
}

void BaseUI::playSound() const {
    PanelHost::get().playEffect(kWindowSound);
}

void BaseUI::getUIChildren(engine::Widget*) {}

engine::Widget* BaseUI::getUI(const std::string& layoutFile) {
    engine::RefPtr<engine::Widget> root = LayoutUtil::createUIWithLayoutFile(layoutFile);
    if (!root) {
        ORCHARD_LOGE("ui", "panel '%s' cannot show: layout '%s' gave no widgets", _name.c_str(),
                     layoutFile.c_str());
        return nullptr;
    }
    setWidget(root.get());
    // A pop-up's veil covers the window: what lies under it is kept as one picture while
    // it stays the same.
    if (auto* veil = dynamic_cast<engine::Widget*>(root->getChildByName(kVeil))) {
        veil->setCoversBelow(true);
    }
    forget(this);
    builtOrder().push_back(this);
    getUIChildren(root.get());
    return root.get();
}

std::vector<BaseUI*> BaseUI::panelsOnStage() {
    std::vector<BaseUI*> onStage;
    for (BaseUI* panel : builtOrder()) {
        engine::Widget* root = panel->getWidget();
        if (root && root->getParent() && root->isRunning()) {
            onStage.push_back(panel);
        }
    }
    return onStage;
}

void BaseUI::doInAction() {
    if (!_widget) {
        return;
    }
    _widget->setVisible(false);
    scheduler()->scheduleOnce([this](float) { windowInAction(); }, this, kInDelay,
                              "windowInAction");
    forbidden();
}

void BaseUI::windowInAction() {
    engine::LayoutAnimationSet* set = animations();
    if (!set) {
        return;
    }
    playSound();
    set->pause(kWindowIn);
    set->play(kWindowIn, [this] { windowInActionDone(); });
    forbidden();
    windowInActionExecute();
    // The animation starts while the root is still hidden; the root appears kShowDelay later,
    // unless the widget is gone by then.
    scheduler()->scheduleOnce(
        [this](float) {
            if (_widget) {
                _widget->setVisible(true);
            }
        },
        this, kShowDelay, "showRoot");
}

void BaseUI::windowInActionDone() {
    if (engine::LayoutAnimationSet* set = animations()) {
        set->stop(kWindowIn);
    }
    unseal();
    windowInActionDoneExecute();
}

void BaseUI::windowOutAction() {
    engine::LayoutAnimationSet* set = animations();
    if (!set) {
        return;
    }
    set->stop(kNormal);
    playSound();
    set->play(kWindowOut, [this] { windowOutActionDone(); });
    forbidden();
    windowOutActionExecute();
}

void BaseUI::autoRemove(engine::Ref*) {
    windowOutAction();
}

void BaseUI::windowOutActionDone() {
    // The calls below may drop the last outside reference to the panel, so one is held until
    // return.
    engine::RefPtr<BaseUI> keep(this);
    // The lambda below holds this tree too, so its animations can still be released after it has
    // left its parent.
    engine::RefPtr<engine::Widget> root = _widget;
    if (engine::LayoutAnimationSet* set = animations()) {
        set->stop(kWindowOut);
    }
    unseal();
    // Only the tree that left is released, should the panel have been built anew meanwhile.
    scheduler()->scheduleOnce(
        [this, leaving = root](float) {
            if (_widget == leaving) {
                remove();
            } else if (leaving && leaving->getLayoutAnimations()) {
                leaving->getLayoutAnimations()->releaseAll();
            }
        },
        this, kRemoveDelay, "remove");
    windowOutActionDoneExecute();
    if (root) {
        root->removeFromParent();
    }
}

void BaseUI::remove() {
    if (engine::LayoutAnimationSet* set = animations()) {
        set->releaseAll();
    }
    setWidget(nullptr);
}

void BaseUI::playnormal() {
    if (engine::LayoutAnimationSet* set = animations()) {
        set->play(kNormal);
    }
}

bool BaseUI::isTimeLimited() const {
    return PanelHost::get().isRunningLevelTimeLimited();
}

void BaseUI::pauseEvent(bool flag) {
    if (isTimeLimited()) {
        BattlePauseEvent::create(flag)->happen();
    }
}

void BaseUI::sendPauseEvent() {
    if (isTimeLimited()) {
        PauseEvent::create()->happen();
    }
}
