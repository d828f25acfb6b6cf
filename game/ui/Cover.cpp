#include "game/ui/Cover.h"

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/EventCenter.h"
#include "game/flow/CoverAnimationDoneEvent.h"
#include "game/flow/GoMainEvent.h"
#include "game/flow/LoadDataStepOverEvent.h"
#include "game/ui/PanelStage.h"
#include "game/ui/StartBubble.h"

namespace {

void setVisible(engine::Widget* widget, bool visible) {
    if (widget) {
        widget->setVisible(visible);
    }
}

} // namespace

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
    addBubbles(scene.get());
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
        bubble->setPosition(engine::Vec2(win.width * (0.15f + 0.23f * static_cast<float>(i)),
                                         win.height * (0.55f + 0.08f * static_cast<float>(i % 2))));
        parent->addChild(bubble.get(), 5);
    }
    _start = StartBubble::create();
    _start->setPosition(engine::Vec2(win.width / 2, win.height * 0.3f));
    _start->setOnBroken([] { GoMainEvent::create()->happen(); });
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

// A switched-off sound or music button shows its "off" child.
void Cover::showSwitches() {
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    setVisible(PanelStage::find(root(), "soundbutton/off"), !sound->getIsSoundOpen());
    setVisible(PanelStage::find(root(), "musicbutton/off"), !sound->getIsMusicOpen());
}
