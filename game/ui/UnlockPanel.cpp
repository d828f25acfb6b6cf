/*
 * Shows the stars collected against those needed and animates a bar towards their ratio. show
 * stores both counts before opening the panel, because getUIChildren derives the texts and the
 * target from them. Once the in action is done a repeating timer runs fillStep, which ends at the
 * target; the out action stops the timer as well.
 */
#include "game/ui/UnlockPanel.h"

#include "engine/base/Director.h"
#include "engine/scene/PercentProtocol.h"
#include "game/ui/PanelStage.h"

#include <algorithm>

void UnlockPanel::show(int totalStars, int neededStars) {
    UnlockPanel* panel = getInstance();
    // While the panel is built, a further call leaves its counts as they are.
    if (panel->isBuilt()) {
        return;
    }
    panel->_totalStars = totalStars;
    panel->_neededStars = neededStars;
    PanelStage::open(*panel, kLayout, 0, kTag);
}

void UnlockPanel::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    _percent = 0;
    // The division rounds down: 5 of 8 stars give 62, and 12 of 8 are capped at 100. A need of
    // zero or less counts as full and avoids dividing by zero.
    _targetPercent = _neededStars > 0 ? std::min(100, _totalStars * 100 / _neededStars) : 100;
    PanelStage::setText(child("node/stars"), std::to_string(_totalStars));
    PanelStage::setText(child("node/need"), std::to_string(_neededStars));
    if (auto* bar = dynamic_cast<engine::PercentProtocol*>(child("node/barback/bar"))) {
        bar->setPercent(0);
    }
    bindButton("node/close", [this] { windowOutAction(); });
    doInAction();
}

void UnlockPanel::windowInActionDoneExecute() {
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { fillStep(); }, this,
                                                              kFillStep, false, "fill");
}

void UnlockPanel::windowOutActionExecute() {
    // The timer's callback uses this panel, so it must not keep running after the panel closes
    // early.
    engine::Director::getInstance()->getScheduler()->unschedule("fill", this);
}

void UnlockPanel::fillStep() {
    if (_percent >= _targetPercent) {
        engine::Director::getInstance()->getScheduler()->unschedule("fill", this);
        return;
    }
    ++_percent;
    if (auto* bar = dynamic_cast<engine::PercentProtocol*>(child("node/barback/bar"))) {
        bar->setPercent(static_cast<float>(_percent));
    }
}
