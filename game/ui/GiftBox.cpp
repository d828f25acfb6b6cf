/*
 * Presents one paid offer between a result panel and the next screen. show stores the key, the
 * level and two routing flags before the layout opens, and getUIChildren fills picture, contents
 * and price from the key. Paying does not close the panel: that takes a purchase event or the
 * close button. windowOutActionDoneExecute then follows the flags, _again before _next.
 */
#include "game/ui/GiftBox.h"

#include "engine/io/SettingsStore.h"
#include "game/core/EventCenter.h"
#include "game/data/BuyDisposableEvent.h"
#include "game/data/BuyGiftBoxEvent.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/PaymentManager.h"
#include "game/flow/EnterFightEvent.h"
#include "game/flow/GoMainEvent.h"
#include "game/flow/GoMainEventAndNext.h"
#include "game/ui/Main.h"
#include "game/ui/PanelStage.h"

#include "game/data/BuyDisposableData.h"
#include "game/data/BuyGiftBoxData.h"
#include "game/ui/DropText.h"

#include <algorithm>
#include <cmath>

namespace {

struct Offer {
    std::string contents;
    std::string price;
};

// A money price as the gold shop writes it: "¥2", "¥2.50".
std::string yuan(float amount) {
    // Rounded to whole hundredths before it is split, so float noise cannot lose one.
    const long cents = std::lround(amount * 100.0f);
    std::string text = "\u00a5" + std::to_string(cents / 100);
    if (cents % 100 != 0) {
        // Adding 100 keeps a leading zero: for 2.05 the rest is 5, 105 becomes "05" and the text
        // ends in "2.05".
        text += "." + std::to_string(100 + cents % 100).substr(1);
    }
    return text;
}

// What the offered box holds and costs, from its row: a gift box or the one-time pack.
Offer offerOf(int key) {
    auto* data = PrototypeDataManager::getInstance();
    if (auto* box = dynamic_cast<BuyGiftBoxData*>(data->getDataEntity("BuyGiftBox", key))) {
        return {DropText::describe(box->getDrop()), yuan(float(box->getRmb()))};
    }
    if (auto* pack = dynamic_cast<BuyDisposableData*>(data->getDataEntity("BuyDisposable", key))) {
        return {DropText::describe(pack->getDrop()), yuan(pack->getRmb())};
    }
    // A key in neither table gives empty texts, which the panel shows as a blank tip and a bare
    // "Buy".
    return {};
}

} // namespace

bool GiftBox::shouldOfferOneTimePack(int levelId) {
    return PrototypeDataManager::getInstance()->getDataEntity("BuyDisposable", kOneTimePack) &&
           levelId > kOneTimePackFromLevel &&
           !engine::SettingsStore::getInstance()->getBoolForKey(std::to_string(kOneTimePack));
}

std::string GiftBox::slotOf(int key) {
    if (key >= 3001) {
        return "Gift4";
    }
    // The clamp catches the other digits: a key ending in 0 takes "Gift1", one ending in 7 takes
    // "Gift3".
    return "Gift" + std::to_string(std::clamp(key % 10, 1, 3));
}

void GiftBox::show(int commodityKey, int levelId, bool again, bool next) {
    GiftBox* box = getInstance();
    // An open offer keeps its key and route; the second request is dropped.
    if (box->isBuilt()) {
        return;
    }
    box->_key = commodityKey;
    box->_levelId = levelId;
    box->_again = again;
    box->_next = next;
    PanelStage::open(*box, kLayout);
}

void GiftBox::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    const std::string shown = slotOf(_key);
    for (int k = 1; k <= 4; ++k) {
        const std::string slot = "Gift" + std::to_string(k);
        if (engine::Widget* picture = child(slot)) {
            picture->setVisible(slot == shown);
        }
    }
    const int key = _key;
    bindButton("buy", [key] { PaymentManager::getInstance()->pay(key); });
    // The offer says what is inside and what it costs before the tap.
    const Offer offer = offerOf(key);
    PanelStage::setText(child("Tip"), offer.contents.empty() ? " " : offer.contents);
    PanelStage::setText(child("buy/price"), offer.price.empty() ? "Buy" : "Buy " + offer.price);
    bindButton("close", [this] { windowOutAction(); });
    auto* centre = Event_NS::EventCenter::getInstance();
    centre->addObserver<BuyDisposableEvent>(this,
                                            [this](BuyDisposableEvent*) { windowOutAction(); });
    centre->addObserver<BuyGiftBoxEvent>(this, [this](BuyGiftBoxEvent*) { windowOutAction(); });
    doInAction();
}

void GiftBox::windowOutActionDoneExecute() {
    // Comes first, so a late purchase event cannot start the closing again.
    stopObserving();
    if (_again) {
        EnterFightEvent::create(_levelId)->happen();
    } else if (_next) {
        // Main gets its next level before the event fires, and the plain map case writes 0 over
        // any older value.
        Main::getInstance()->setNextLevelId(_levelId + 1);
        GoMainEventAndNext::create(true)->happen();
    } else {
        Main::getInstance()->setNextLevelId(0);
        GoMainEvent::create()->happen();
    }
}
