/*
 * Shows the animations of three items over the board: the scoop, the pineapple and the free hand.
 * Each effect takes its place from the grid its fruit stands on when play runs, and does nothing
 * if there is no such grid. The scoop is also listed with the scene as an action cell and delays
 * the fruit's own view. The free hand works in two steps, play and then moveTo, and the hands it
 * has not yet sent off belong to the effect.
 */
#include "game/battle/view/ItemEffects.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/anim/Armature.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/SpecialFruitMultiColor.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/EffectNodes.h"
#include "game/battle/view/MovecellBehavour.h"

using engine::Armature;
using engine::RefPtr;

UseScoopEffect::UseScoopEffect(Fruit* fruit) : _fruit(fruit) {}

void UseScoopEffect::play(BattleScene& scene) {
    Grid* grid = _fruit ? _fruit->getGrid() : nullptr;
    if (!grid) {
        return;
    }
    RefPtr<Armature> scoop = EffectNodes::createPlaying("scoop", "scoop", "scoop");
    const float d = EffectNodes::durationOf(scoop.get(), "scoop");
    scoop->setPosition(scene.getGridPointInScene(grid->getPosition()));
    scene.addChild(scoop.get(), EffectNodes::kEffectZ);
    // Listing the scoop here must be matched by the removeActionCell call at the end of the
    // sequence.
    scene.addActionCell(scoop.get());
    BattleScene* layer = &scene; // The scoop is the layer's child until it goes.
    Armature* shown = scoop.get();
    scoop->runAction(engine::Sequence::create(engine::DelayTime::create(d),
                                              engine::CallFunc::create([layer, shown] {
                                                  // The callback takes the scoop out of the scene's
                                                  // list and off its parent, so a reference is held
                                                  // until both are done.
                                                  RefPtr<Armature> keep(shown);
                                                  layer->removeActionCell(shown);
                                                  shown->removeFromParent();
                                              })));
    // The wait goes ahead of what the fruit's view has not started yet: with a 1 second animation,
    // a removal already queued there begins 0.5 seconds later than it would have.
    if (MovecellBehavour* view = scene.getCellView(_fruit.get())) {
        view->queueActionFirst(engine::DelayTime::create(d / 2).get());
    }
}

UsePineappleEffect::UsePineappleEffect(SpecialFruitMultiColor* pineapple) : _pineapple(pineapple) {}

void UsePineappleEffect::play(BattleScene& scene) {
    Grid* grid = _pineapple ? _pineapple->getGrid() : nullptr;
    if (!grid) {
        return;
    }
    RefPtr<Armature> figure = EffectNodes::createPlaying("pineapple", "pineapple", "pineapple");
    EffectNodes::flashOnScene(scene, figure.get(), "pineapple",
                              scene.getGridPointInScene(grid->getPosition()));
}

UseFreeHandEffect::UseFreeHandEffect(Fruit* firstFruit) : _fruit1(firstFruit) {}

UseFreeHandEffect::~UseFreeHandEffect() {
    // After a completed moveTo both pointers are null, so hands already on their way are left to
    // finish.
    for (Armature* hand : {_hand1.get(), _hand2.get()}) {
        if (hand) {
            hand->removeFromParent();
        }
    }
}

void UseFreeHandEffect::play(BattleScene& scene) {
    _scene = &scene;
    Grid* grid = _fruit1 ? _fruit1->getGrid() : nullptr;
    if (!grid) {
        return;
    }
    _hand1 = EffectNodes::createPlaying("hand", "hand", "hand");
    _hand1->setPosition(scene.getGridPointInScene(grid->getPosition()));
    scene.addChild(_hand1.get(), EffectNodes::kEffectZ);
}

void UseFreeHandEffect::moveTo(Fruit* secondFruit) {
    _fruit2 = secondFruit;
    Grid* first = _fruit1 ? _fruit1->getGrid() : nullptr;
    // This needs an earlier play that put up the first hand. When a condition fails, that hand
    // stays where it is until the effect is destroyed.
    if (!_scene || !_hand1 || !first || !secondFruit || !secondFruit->getGrid()) {
        return;
    }
    _hand2 = EffectNodes::createPlaying("hand", "hand", "hand");
    // Grids are read after the swap, so the first fruit's grid is the one the second fruit has
    // just left. The second hand starts there, while the first still stands on the first fruit's
    // old grid.
    _hand2->setPosition(_scene->getGridPointInScene(first->getPosition()));
    _scene->addChild(_hand2.get(), EffectNodes::kEffectZ);
    sendHand(_hand1.get(), _fruit1.get());
    sendHand(_hand2.get(), secondFruit);
    // The hands go by themselves now.
    _hand1 = nullptr;
    _hand2 = nullptr;
}

void UseFreeHandEffect::sendHand(Armature* hand, Fruit* fruit) {
    // The move takes as long as the exchange of the views, 0.1 seconds, so hand and fruit travel
    // together; the hand then stays 0.5 seconds before it removes itself.
    hand->runAction(engine::Sequence::create(
        engine::MoveTo::create(MovecellBehavour::kExchangeDuration,
                               _scene->getGridPointInScene(fruit->getGrid()->getPosition())),
        engine::DelayTime::create(kLinger), engine::RemoveSelf::create()));
}
