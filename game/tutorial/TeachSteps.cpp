/*
 * Puts the lessons' overlays on the running scene: a dark layer with holes at chosen cells, and an
 * animated finger. Cells go through gridToWorld, which asks the manager's board space for their
 * place on the screen. The finger's z order, 102, is one above the shade's, so it is drawn over
 * the dark layer. With no running scene nothing is added.
 */
#include "game/tutorial/TeachSteps.h"

#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/anim/Armature.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "game/battle/model/Fruit.h"
#include "game/tutorial/TeachBoardSpace.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachStepParam.h"

namespace {

engine::Scene* runningScene() {
    return engine::SceneManager::getInstance()->getRunningScene();
}

// A new finger on the running scene, turned as the lessons turn it.
engine::Armature* addFinger(const engine::Vec2& at) {
    engine::Scene* scene = runningScene();
    engine::RefPtr<engine::Node> arrow = TeachManager::getInstance()->createArrow();
    auto* finger = dynamic_cast<engine::Armature*>(arrow.get());
    // Null tells the callers to skip the animation: there is no scene, or the manager's arrow is
    // not an armature.
    if (!scene || !finger) {
        return nullptr;
    }
    finger->setRotation(TeachSteps::kFingerRotation);
    finger->setPosition(at);
    scene->addChild(finger, TeachSteps::kFingerZOrder);
    // The caller borrows this pointer: `arrow` lets go of its reference on return, and the scene
    // keeps the finger as its child.
    return finger;
}

// One round takes 1.5 s: wait 0.3, move to b in 0.5, wait 0.3, go back to a in 0.3 while growing
// to 1.5, shrink to 1.0 in 0.1. It ends at a in normal size, so rounds join without a jump,
// provided the finger starts at a.
engine::RefPtr<engine::Action> slideBetween(const engine::Vec2& a, const engine::Vec2& b) {
    using namespace engine;
    return RepeatForever::create(
        Sequence::create(DelayTime::create(0.3f), MoveTo::create(0.5f, b), DelayTime::create(0.3f),
                         Spawn::create(ScaleTo::create(0.3f, 1.5f), MoveTo::create(0.3f, a)),
                         ScaleTo::create(0.1f, 1.0f)));
}

} // namespace

std::vector<engine::Vec2> TeachSteps::gridList(const TeachStepParam& param, const char* key) {
    return param.getPointList(key);
}

engine::Vec2 TeachSteps::gridToWorld(const engine::Vec2& grid) {
    if (TeachBoardSpace* board = TeachManager::getInstance()->getBoardSpace()) {
        return board->convertGridPositionToWorld(grid);
    }
    ORCHARD_LOGW("tutorial", "no battle scene to place grid (%g, %g) on", grid.x, grid.y);
    engine::Size win = engine::Director::getInstance()->getWinSize();
    return engine::Vec2(win.width / 2, win.height / 2);
}

void TeachSteps::showShade(const std::vector<engine::Vec2>& grids) {
    engine::Scene* scene = runningScene();
    if (!scene) {
        return;
    }
    TeachBoardSpace* board = TeachManager::getInstance()->getBoardSpace();
    // Holes follow the board's scale so that they fit its cells; with no board they keep the
    // picture's size, and gridToWorld puts them at the window's centre.
    float scale = board ? board->getGridScale() : 1.0f;
    auto stencil = engine::Node::create();
    for (const engine::Vec2& grid : grids) {
        auto hole = engine::Sprite::create(kShadePicture);
        hole->setPosition(gridToWorld(grid));
        hole->setScale(scale);
        stencil->addChild(hole.get());
    }
    auto clip = engine::ClippingNode::create(stencil.get());
    // Inverted, the clip draws its content outside the stencil, so the cells are the part left
    // undarkened.
    clip->setInverted(true);
    // The hole takes the picture's shape, not its square.
    clip->setAlphaThreshold(0.05f);
    engine::Size win = engine::Director::getInstance()->getWinSize();
    // Alpha 150 of 255 covers about 59 percent, so the battle stays visible beneath.
    clip->addChild(engine::LayerColor::create({0, 0, 0, kShadeAlpha}, win.width, win.height).get());
    // The former shade goes first: two stacked layers would let only about 17 percent of the light
    // through, and the old one would darken the new holes.
    scene->removeChildByTag(kShadeTag);
    scene->addChild(clip.get(), kShadeZOrder, kShadeTag);
}

void TeachSteps::showPointingFinger(const engine::Vec2& grid) {
    if (engine::Armature* finger = addFinger(gridToWorld(grid))) {
        finger->getAnimation()->play("pointing");
    }
}

void TeachSteps::showSlidingFinger(const engine::Vec2& from, const engine::Vec2& to) {
    engine::Vec2 a = gridToWorld(from);
    engine::Vec2 b = gridToWorld(to);
    // The finger is placed at a, where slideBetween expects each round to begin.
    if (engine::Armature* finger = addFinger(a)) {
        finger->getAnimation()->play("normal");
        finger->runAction(slideBetween(a, b).get());
    }
}

bool TeachSteps::isPair(Fruit* first, Fruit* second, const engine::Vec2& grid1,
                        const engine::Vec2& grid2) {
    if (!first || !second) {
        return false;
    }
    engine::Vec2 p = first->getPosition();
    engine::Vec2 q = second->getPosition();
    // Each grid needs its own fruit: with two different grids, two fruits reported on grid1 do not
    // match.
    return (p == grid1 && q == grid2) || (p == grid2 && q == grid1);
}
