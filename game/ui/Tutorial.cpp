/*
 * Puts a text board over the running scene and grows it into view. showTextBoard fetches the
 * layout, has addText place the label, then sizes the root to the window, adds it to the scene and
 * scales it up from nothing. Without a running scene or a layout it logs a warning and shows
 * nothing. close starts the out action inherited from the panel base.
 */
#include "game/ui/Tutorial.h"

#include "engine/action/ActionEase.h"
#include "engine/action/ScaleTo.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRef.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {
engine::SingletonRef<Tutorial> s_instance;
} // namespace

Tutorial* Tutorial::getInstance() {
    return s_instance.getOrCreate([] {
        auto* panel = new Tutorial;
        panel->setName("Tutorial");
        return panel;
    });
}

void Tutorial::deleteInstance() {
    s_instance.reset();
}

void Tutorial::showTextBoard(const std::string& text, const engine::Vec2& position) {
    engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene();
    // The layout is not requested when no scene is running, so a non-null root also means scene
    // can be used below.
    engine::Widget* root = scene ? getUI(kLayout) : nullptr;
    if (!root) {
        ORCHARD_LOGW("tutorial", "no text board to show \"%s\"", text.c_str());
        return;
    }
    addText(root, text);
    doInAction();
    engine::Size win = engine::Director::getInstance()->getWinSize();
    root->ignoreAnchorPointForPosition(true);
    root->setContentSize(win);
    root->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    scene->addChild(root, kZOrder);
    root->setScale(0.0f);
    root->runAction(engine::ActionEase::elasticOut(engine::ScaleTo::create(kGrowTime, 1.0f)).get());
    // The offset is measured from the window's middle: 0.5 leaves the root unshifted, and on a
    // window 640 wide an x of 0.75 moves it by 160.
    root->setPosition((position.x - 0.5f) * win.width, (position.y - 0.5f) * win.height);
}

void Tutorial::addText(engine::Widget* root, const std::string& text) {
    engine::Widget* node = root->seekWidgetByName("node");
    engine::Widget* panel = node ? node->seekWidgetByName("Textpanel") : nullptr;
    if (!panel) {
        ORCHARD_LOGW("tutorial", "%s has no node/Textpanel: the text is not shown", kLayout);
        return;
    }
    engine::Size box = panel->getContentSize();
    auto label = engine::Label::create(text, kFont, kFontSize, box, engine::TextHAlignment::LEFT,
                                       engine::TextVAlignment::CENTER);
    label->setColor({255, 255, 255});
    engine::Rect frame = panel->getBoundingBox();
    // The label becomes a child of node, not of the panel, so its centre is taken from the panel's
    // bounding box.
    label->setPosition((frame.getMinX() + frame.getMaxX()) / 2,
                       (frame.getMinY() + frame.getMaxY()) / 2);
    node->addChild(label.get());
}

void Tutorial::close() {
    windowOutAction();
}
