/*
 * Builds the views of line, area and multi-colour special fruits and plays their removal. The
 * factory picks a subclass from the model's type and hands the view out only if its initialisation
 * succeeds. Each subclass assembles its own mix of figure, overlay and particle auras, and the
 * shared removal later plays the match movements on whichever of these parts exist.
 */
#include "game/battle/view/SpecialFruitBehavour.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/anim/Armature.h"
#include "game/battle/model/SpecialFruit.h"
#include "game/battle/view/BattleEffects.h"

using engine::RefPtr;

RefPtr<SpecialFruitBehavour> SpecialFruitBehavour::create(SpecialFruit* special) {
    if (!special) {
        return nullptr;
    }
    RefPtr<SpecialFruitBehavour> view;
    switch (special->getType()) {
    case Fruit::kLineH:
    case Fruit::kLineV:
        view = engine::makeAutoreleased<SpecialFruitBehavourLine>(special);
        break;
    case Fruit::kArea:
        view = engine::makeAutoreleased<SpecialFruitBehavourArea>(special);
        break;
    case Fruit::kMultiColorType:
        view = engine::makeAutoreleased<SpecialFruitBehavourMultiColor>(special);
        break;
    default:
        return nullptr;
    }
    // A failed initialisation yields null just like a null model or an unhandled type, so callers
    // have one result to check.
    return view->initFruit() ? view : nullptr;
}

SpecialFruitBehavour::SpecialFruitBehavour(SpecialFruit* special) : FruitBehavour(special) {}

SpecialFruit* SpecialFruitBehavour::getSpecialFruit() const {
    // The unchecked cast holds because the constructor accepts nothing but a SpecialFruit.
    return static_cast<SpecialFruit*>(getCell());
}

void SpecialFruitBehavour::addOverlay(const std::string& movement) {
    _overlay = createArmature("bubble", "bubble");
    _overlay->getAnimation()->play(movement);
    addChild(_overlay.get(), 1);
}

void SpecialFruitBehavour::addAura(const std::string& particleFile, int z) {
    if (RefPtr<engine::Node> aura =
            BattleEffects::getInstance()->getParticalSystemByFileName(particleFile)) {
        aura->setPosition(0, 0);
        addChild(aura.get(), z);
    }
}

void SpecialFruitBehavour::runRemoveAction() {
    // The closure captures these references instead of the view, so both armatures stay alive
    // until the queued call has run.
    RefPtr<engine::Armature> figure = _armature;
    RefPtr<engine::Armature> overlay = _overlay;
    const std::string overlayMovement = overlayMatchMovement();
    queueAction(engine::CallFunc::create([figure, overlay, overlayMovement] {
        figure->getAnimation()->play("match");
        if (overlay && !overlayMovement.empty()) {
            overlay->getAnimation()->play(overlayMovement);
        }
    }));
    // The wait lasts as long as the figure's movement; an overlay movement that runs longer does
    // not delay the removal queued next.
    queueAction(engine::DelayTime::create(movementDuration(_armature.get(), "match")));
    queueRemoval();
    startActionSequence();
}

bool SpecialFruitBehavourLine::isHorizontal() const {
    return getSpecialFruit()->getType() == Fruit::kLineH;
}

std::string SpecialFruitBehavourLine::overlayMatchMovement() const {
    return isHorizontal() ? "lineh_match" : "linev_match";
}

void SpecialFruitBehavourLine::initCellSprite() {
    FruitBehavour::initCellSprite();
    addOverlay(isHorizontal() ? "lineh_normal" : "linev_normal");
}

void SpecialFruitBehavourArea::initCellSprite() {
    addAura("specialFruitArea.plist", -1);
    FruitBehavour::initCellSprite();
    addOverlay("area_normal");
}

void SpecialFruitBehavourMultiColor::initCellSprite() {
    addAura("specialFruitMultiColor1.plist", -1);
    const std::string id = std::to_string(getFruit()->getElementId());
    // The base set-up is not called here, so this must fill _armature itself: the removal
    // dereferences it unchecked. Element id 7, for example, asks for armature "7".
    _armature = createArmature(id, id);
    _armature->getAnimation()->play("normal");
    setCellSprite(_armature.get());
    addAura("specialFruitMultiColor2.plist", 2);
}
