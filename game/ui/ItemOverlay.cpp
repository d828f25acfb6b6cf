/*
 * Keeps one overlay per item, made the first time it is asked for and held in a map until
 * deleteInstances(). Building its widgets wires the exit button and calls observeUse(), through
 * which each subclass listens for its own item's event; that event leads to onUsed(). Both the
 * exit button and a use end in windowOutAction(), and onClosed() drops the observers and brings
 * the item bar back.
 */
#include "game/ui/ItemOverlay.h"

#include "engine/ui/Widget.h"
#include "game/battle/model/BattleChangeControlEvent.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleUseFreeHandEvent.h"
#include "game/battle/model/BattleUsePineappleEvent.h"
#include "game/battle/model/BattleUseScoopEvent.h"
#include "game/core/EventCenter.h"
#include "game/economy/Item.h"
#include "game/ui/Tools.h"

#include <map>

namespace {
std::map<int, engine::RefPtr<ItemOverlay>>& overlays() {
    static std::map<int, engine::RefPtr<ItemOverlay>> all;
    return all;
}
} // namespace

ItemOverlay* ItemOverlay::getInstanceForItem(int itemId) {
    engine::RefPtr<ItemOverlay>& overlay = overlays()[itemId];
    if (!overlay) {
        if (itemId == Item::kFreeHand) {
            overlay = engine::makeAutoreleased<Hand>();
        } else if (itemId == Item::kScoop) {
            overlay = engine::makeAutoreleased<Scoop>();
        } else if (itemId == Item::kPineapple) {
            overlay = engine::makeAutoreleased<Pineapple>();
        } else {
            // operator[] above has already inserted a null entry for this unknown id; erasing it
            // keeps the map to real overlays. The reference `overlay` must not be used after this.
            overlays().erase(itemId);
            return nullptr;
        }
    }
    return overlay.get();
}

void ItemOverlay::deleteInstances() {
    overlays().clear();
}

void ItemOverlay::getUIChildren(engine::Widget* root) {
    if (engine::Widget* exit = root->seekWidgetByName(kExitButton)) {
        exit->setTouchEnabled(true);
        exit->addClickEventListener([this](engine::Ref*) {
            BattleChangeControlEvent::create(BattleControl::kExchange)->happen();
            windowOutAction();
        });
    }
    observeUse();
}

void ItemOverlay::onUsed() {
    // Dropped at once, so a second use event during the closing animation does not close the
    // overlay again.
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
    if (isOpen()) {
        windowOutAction();
    }
}

void ItemOverlay::onClosed() {
    // Also needed here: after the exit button onUsed() has not run and the observers are still
    // registered.
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
    Tools::getInstance()->playWindowIn();
}

void Hand::observeUse() {
    Event_NS::EventCenter::getInstance()->addObserver<BattleUseFreeHandEvent>(
        this, [this](BattleUseFreeHandEvent*) { onUsed(); });
}

void Scoop::observeUse() {
    Event_NS::EventCenter::getInstance()->addObserver<BattleUseScoopEvent>(
        this, [this](BattleUseScoopEvent*) { onUsed(); });
}

void Pineapple::observeUse() {
    Event_NS::EventCenter::getInstance()->addObserver<BattleUsePineappleEvent>(
        this, [this](BattleUsePineappleEvent*) { onUsed(); });
}
