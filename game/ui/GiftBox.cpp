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

#include <algorithm>

bool GiftBox::shouldOfferOneTimePack(int levelId) {
    return PrototypeDataManager::getInstance()->getDataEntity("BuyDisposable", kOneTimePack) &&
           levelId > kOneTimePackFromLevel &&
           !engine::SettingsStore::getInstance()->getBoolForKey(std::to_string(kOneTimePack));
}

std::string GiftBox::slotOf(int key) {
    if (key >= 3001) {
        return "Gift4";
    }
    return "Gift" + std::to_string(std::clamp(key % 10, 1, 3));
}

void GiftBox::show(int commodityKey, int levelId, bool again, bool next) {
    GiftBox* box = getInstance();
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
    bindButton("close", [this] { windowOutAction(); });
    auto* centre = Event_NS::EventCenter::getInstance();
    centre->addObserver<BuyDisposableEvent>(this,
                                            [this](BuyDisposableEvent*) { windowOutAction(); });
    centre->addObserver<BuyGiftBoxEvent>(this, [this](BuyGiftBoxEvent*) { windowOutAction(); });
    doInAction();
}

void GiftBox::windowOutActionDoneExecute() {
    stopObserving();
    if (_again) {
        EnterFightEvent::create(_levelId)->happen();
    } else if (_next) {
        Main::getInstance()->setNextLevelId(_levelId + 1);
        GoMainEventAndNext::create(true)->happen();
    } else {
        Main::getInstance()->setNextLevelId(0);
        GoMainEvent::create()->happen();
    }
}
