#include "game/ui/Cover.h"

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CheckBox.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/EventCenter.h"
#include "game/flow/CoverAnimationDoneEvent.h"
#include "game/flow/GoMainEvent.h"
#include "game/flow/LoadDataStepOverEvent.h"
#include "game/ui/PanelStage.h"
#include "game/ui/StartBubble.h"

engine::RefPtr<engine::Scene> Cover::createScene(const std::string& layoutFile) {
    auto scene = engine::Scene::create();
    remove();
    _dataLoaded = false;
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
    Event_NS::EventCenter::getInstance()->addObserver<LoadDataStepOverEvent>(
        this, [this](LoadDataStepOverEvent*) { onDataLoaded(); });
    if (engine::Widget* root = getUI(layoutFile)) {
        PanelStage::place(root, scene.get(), 0, PanelStage::kNoTag);
    } else {
        // Without its layout the cover has no opening to wait for; the launch goes on.
        engine::Director::getInstance()->getScheduler()->scheduleOnce(
            [](float) { CoverAnimationDoneEvent::create()->happen(); }, this, 0.0f, "coverDone");
    }
    // On the layout's root the bubbles come in with the cover.
    addBubbles(root() ? static_cast<engine::Node*>(root()) : scene.get());
    return scene;
}

void Cover::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    bindButton("soundbutton", [this] { switchSound(); });
    bindButton("musicbutton", [this] { switchMusic(); });
    showSwitches();
    doInAction();
}

void Cover::windowInActionDoneExecute() {
    playnormal();
    CoverAnimationDoneEvent::create()->happen();
}

void Cover::addBubbles(engine::Node* parent) {
    const engine::Size win = PanelStage::winSize();
    for (int i = 0; i < kBubbles; ++i) {
        auto bubble = Bubble::create();
        // A tap on a small bubble is a tap on the cover as well: it starts once it may.
        bubble->setOnBroken([this] {
            if (_start && !_start->isBroken() && _start->canBreak()) {
                _start->breakBubble();
            }
        });
        bubble->setPosition(engine::Vec2(win.width * (0.15f + 0.23f * static_cast<float>(i)),
                                         win.height * (0.52f + 0.05f * static_cast<float>(i % 2))));
        parent->addChild(bubble.get(), 5);
    }
    // A layout may draw the start bubble, and the breakable one then lies over it; the
    // shipped one leaves it out, so the start bubble shows the bubble picture itself.
    engine::Widget* drawn = root() ? root()->seekWidgetByName(kStartBubbleChild) : nullptr;
    _start = StartBubble::create(drawn == nullptr);
    if (drawn) {
        const engine::Size size = drawn->getContentSize();
        _start->setContentSize(size);
        _start->setPosition(
            drawn->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    } else {
        _start->setPosition(engine::Vec2(win.width / 2, win.height * 0.3f));
    }
    engine::RefPtr<engine::Widget> shown(drawn);
    _start->setOnBroken([shown] {
        if (shown) {
            shown->setVisible(false);
        }
        GoMainEvent::create()->happen();
    });
    parent->addChild(_start.get(), 6);
}

void Cover::onDataLoaded() {
    _dataLoaded = true;
    if (_start) {
        _start->setReady(true);
    }
}

void Cover::switchSound() {
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    sound->getIsSoundOpen() ? sound->closeSound() : sound->openSound();
    showSwitches();
}

void Cover::switchMusic() {
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    sound->getIsMusicOpen() ? sound->closeMusic() : sound->openMusic();
    showSwitches();
}

// A switched-off sound or music shows it: a check box is selected, a button shows its child
// "off" (the red slash of the shipped cover).
void Cover::showSwitches() {
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    showOff(child("soundbutton"), !sound->getIsSoundOpen());
    showOff(child("musicbutton"), !sound->getIsMusicOpen());
}

void Cover::showOff(engine::Widget* toggle, bool off) {
    if (auto* box = dynamic_cast<engine::CheckBox*>(toggle)) {
        box->setSelected(off);
    }
    if (engine::Widget* slash = toggle ? toggle->seekWidgetByName(kOffChild) : nullptr) {
        slash->setVisible(off);
    }
}
