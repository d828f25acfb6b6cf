/*
 * Opens panels over the running scene and offers the small helpers they share for finding widgets
 * and setting text. open checks for a built panel and a running scene before it builds the layout,
 * then hands the root to place. Effects are passed on to whichever PanelHost is current.
 */
#include "game/ui/PanelStage.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widget.h"
#include "game/ui/BaseUI.h"
#include "game/ui/PanelHost.h"

#include <algorithm>
#include <cstdio>

engine::Node* PanelStage::runningScene() {
    auto* scenes = engine::SceneManager::getInstanceIfAny();
    return scenes ? scenes->getRunningScene() : nullptr;
}

engine::Size PanelStage::winSize() {
    return engine::Director::getInstance()->getWinSize();
}

engine::Widget* PanelStage::open(BaseUI& panel, const std::string& layout, int zOrder, int tag) {
    // A panel that still has its widget is not opened twice; null here tells the caller that
    // nothing new was shown.
    if (panel.getWidget()) {
        return nullptr;
    }
    engine::Node* scene = runningScene();
    if (!scene) {
        ORCHARD_LOGW("ui", "no running scene for '%s'", layout.c_str());
        return nullptr;
    }
    engine::Widget* root = panel.getUI(layout);
    if (root) {
        place(root, scene, zOrder, tag);
    }
    return root;
}

void PanelStage::place(engine::Widget* root, engine::Node* parent, int zOrder, int tag) {
    const engine::Size win = winSize();
    const engine::Size size = root->getContentSize();
    root->setAnchorPoint(engine::Vec2(0, 0));
    // With the anchor at the lower left, half the spare room centres the root: 640 wide in a
    // window of 960 gives x = 160. A root larger than the window would get a negative offset, so
    // it is held at 0.
    root->setPosition(engine::Vec2(std::max(0.0f, (win.width - size.width) / 2),
                                   std::max(0.0f, (win.height - size.height) / 2)));
    if (tag == kNoTag) {
        parent->addChild(root, zOrder);
    } else {
        parent->addChild(root, zOrder, tag);
    }
}

engine::Widget* PanelStage::find(engine::Widget* root, const std::string& pathOrName) {
    if (!root) {
        return nullptr;
    }
    engine::Widget* found = pathOrName.find('/') != std::string::npos
                                ? root->getWidgetByPath(pathOrName)
                                : root->seekWidgetByName(pathOrName);
    if (!found) {
        ORCHARD_LOGW("ui", "layout '%s' has no '%s'", root->getLayoutFile().c_str(),
                     pathOrName.c_str());
    }
    return found;
}

bool PanelStage::setText(engine::Widget* widget, const std::string& text) {
    // The cast also gives null for a null widget, so the result of a failed find can be passed
    // straight in.
    auto* label = dynamic_cast<engine::LabelProtocol*>(widget);
    if (!label) {
        return false;
    }
    label->setString(text);
    return true;
}

std::string PanelStage::twoDigits(int value) {
    // Negative values become "00" and 7 becomes "07"; 125 keeps its three digits, as the width is
    // only a minimum.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", std::max(0, value));
    return text;
}

void PanelStage::playEffect(const std::string& name) {
    PanelHost::get().playEffect(name);
}
