/*
 * Plays the story as a small state machine over _act and _touchAccepted. playAct() starts a
 * movement, and its end comes back through onMovementComplete(), which either starts the wait
 * movement and lets a tap in, or raises the finish event after the last act. A tap moves to the
 * next act and shuts touches out again.
 */
#include "game/flow/CGAnimationScene.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/flow/AnimationFinishEvent.h"

engine::RefPtr<engine::Scene> CGAnimationScene::scene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->setName(kSceneName);
    scene->addChild(create().get());
    return scene;
}

engine::RefPtr<CGAnimationScene> CGAnimationScene::create() {
    return engine::makeAutoreleased<CGAnimationScene>();
}

CGAnimationScene::CGAnimationScene() {
    auto* animations = engine::ArmatureDataManager::getInstance();
    // A file that is already registered is not loaded again. When loading fails _story stays null,
    // and onEnter() takes its other path.
    if (!animations->isFileRegistered(kStoryFile) && !animations->addArmatureFileInfo(kStoryFile)) {
        ORCHARD_LOGW("flow", "no story in %s: the story is skipped", kStoryFile);
    } else {
        engine::Size win = engine::Director::getInstance()->getWinSize();
        engine::RefPtr<engine::Armature> story = engine::Armature::create(kStoryArmature);
        story->setPosition(win.width / 2, win.height / 2);
        story->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature*, engine::MovementEventType type, const std::string& name) {
                if (type == engine::MovementEventType::COMPLETE) {
                    onMovementComplete(name);
                }
            });
        addChild(story.get());
        _story = story.get();
    }
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void CGAnimationScene::onEnter() {
    Layer::onEnter();
    if (!_story) {
        // Nothing to play: the launch goes on at the next frame, as after the last act.
        scheduleOnce([](float) { AnimationFinishEvent::create()->happen(); }, 0.0f, "noStory");
        return;
    }
    playAct();
}

void CGAnimationScene::playAct() {
    _story->getAnimation()->play("act" + std::to_string(_act));
}

void CGAnimationScene::onMovementComplete(const std::string& name) {
    // Wait movements share this callback. Their names lack "act", so the end of "wait2" neither
    // restarts the wait nor finishes the story.
    if (name.find("act") == std::string::npos) {
        return;
    }
    // With the limit at 4, the end of act4 still waits for a tap, while the end of act5 finishes
    // the story.
    if (_act > kLastWaitingAct) {
        AnimationFinishEvent::create()->happen();
        return;
    }
    _story->getAnimation()->play("wait" + std::to_string(_act));
    _touchAccepted = true;
}

bool CGAnimationScene::onTouchBegan(engine::Touch*) {
    // False declines the touch, so a tap begun while an act plays does not reach onTouchEnded()
    // and cannot skip ahead.
    return _touchAccepted;
}

void CGAnimationScene::onTouchEnded(engine::Touch*) {
    ++_act;
    _touchAccepted = false;
    playAct();
}
