/*
 * Runs a panel on which up to kDraws gifts are drawn one by one, each through its own
 * GiftBoxEvent. _draws counts the draws that were paid and also names the Gift and Prize widgets
 * the latest one fills. After the last draw, finish clears the panel down to its way out. Closing
 * is possible before that, and windowOutActionDoneExecute then picks the one-time pack, the next
 * level or the map.
 */
#include "game/ui/GiftBoxFree.h"

#include "engine/action/ActionEase.h"
#include "engine/action/ScaleTo.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "game/battle/flow/LevelManager.h"
#include "game/data/CommodityData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/GiftBoxEvent.h"
#include "game/economy/Money.h"
#include "game/flow/GoMainEvent.h"
#include "game/flow/GoMainEventAndNext.h"
#include "game/ui/DropText.h"
#include "game/ui/GiftBox.h"
#include "game/ui/Main.h"
#include "game/ui/PanelStage.h"

namespace {

// The gold one draw costs, as the commodity table has it ("" without the row).
std::string drawPrice() {
    auto* commodity =
        dynamic_cast<CommodityData*>(PrototypeDataManager::getInstance()->getDataEntity(
            "Commodity", GiftBoxEvent::kCommodityId));
    return commodity ? std::to_string(Money(commodity->getPrice()).getCount()) : "";
}

} // namespace

void GiftBoxFree::show(bool next, int levelId) {
    GiftBoxFree* gifts = getInstance();
    // While the panel is open, a second call must not change the route it will take on closing.
    if (gifts->isBuilt()) {
        return;
    }
    gifts->_next = next;
    gifts->_levelId = levelId;
    PanelStage::open(*gifts, kLayout);
}

void GiftBoxFree::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    // The instance is shared between openings, so the count starts over with each build.
    _draws = 0;
    bindButton("GetGift", [this] { getGift(); });
    // Each draw is paid: the button says how much before the tap.
    const std::string price = drawPrice();
    PanelStage::setText(child("GetGift/price"), price);
    PanelStage::setText(child("Tip"),
                        price.empty() ? kTipFree : "Three gifts, " + price + " gold each");
    for (int k = 1; k <= kDraws; ++k) {
        PanelStage::setText(child("Prize" + std::to_string(k)), " ");
    }
    bindButton("close", [this] { windowOutAction(); });
    if (engine::Widget* close2 = bindButton("close2", [this] { windowOutAction(); })) {
        // This second close button stays hidden until finish shows it.
        close2->setVisible(false);
    }
    doInAction();
}

void GiftBoxFree::windowInActionDoneExecute() {
    playnormal();
}

void GiftBoxFree::getGift() {
    // Further taps after the last draw must not create another event, which would charge again.
    if (_draws >= kDraws) {
        return;
    }
    auto event = GiftBoxEvent::create(*LevelManager::getInstance());
    event->happen();
    // A failed payment leaves the count alone, so the next try fills the same slot.
    if (!event->getIsConsumeSuccess()) {
        return;
    }
    // Raised before the widgets are looked up, because their names count from 1: the first draw
    // fills "Gift1" and "Prize1".
    ++_draws;
    PanelStage::playEffect(kPrizeSound);
    putPicture(event->getGiftPicName());
    const std::string given = DropText::describe(event->getGiftDrop());
    PanelStage::setText(child("Prize" + std::to_string(_draws)), given.empty() ? " " : given);
    if (_draws == kDraws) {
        finish();
    }
}

void GiftBoxFree::putPicture(const std::string& picture) {
    engine::Widget* slot = child("Gift" + std::to_string(_draws));
    if (!slot) {
        return;
    }
    const std::string file = kPictureFolder + picture;
    // An image slot takes the texture itself; any other widget gets a new image placed at its
    // centre.
    if (auto* image = dynamic_cast<engine::ImageView*>(slot)) {
        image->loadTexture(file);
    } else {
        auto prize = engine::ImageView::create(file);
        prize->setPosition(
            engine::Vec2(slot->getContentSize().width / 2, slot->getContentSize().height / 2));
        slot->addChild(prize.get());
    }
    slot->setVisible(true);
    // The prize pops up from a tenth of its size to full size within 0.2 seconds, overshooting a
    // little at the end.
    slot->setScale(0.1f);
    slot->runAction(engine::ActionEase::create(engine::ScaleTo::create(0.2f, 1.0f).get(),
                                               engine::EaseType::BackOut));
}

void GiftBoxFree::finish() {
    if (auto* animations = root()->getLayoutAnimations()) {
        // The idle animation is stopped first, so that it does not run against "finish" on the
        // same widgets.
        animations->stop(kNormal);
        animations->play("finish");
    }
    // Nothing is left to open: only the way out shows.
    for (const char* done : {"Tip", "GetGift"}) {
        if (engine::Widget* widget = child(done)) {
            widget->setVisible(false);
        }
    }
    if (engine::Widget* close2 = child("close2")) {
        close2->setVisible(true);
        // Set along with the visibility, since a visible button with low opacity would still be
        // hard to see.
        close2->setOpacity(255);
    }
}

void GiftBoxFree::windowOutActionDoneExecute() {
    // The pack is asked about first; the next level or the map follows from here only when it is
    // not offered.
    if (GiftBox::shouldOfferOneTimePack(_levelId)) {
        GiftBox::show(GiftBox::kOneTimePack, _levelId, false, false);
    } else if (_next) {
        // Level ids are taken as consecutive: after 10006 comes 10007.
        Main::getInstance()->setNextLevelId(_levelId + 1);
        GoMainEventAndNext::create(true)->happen();
    } else {
        Main::getInstance()->setNextLevelId(0);
        GoMainEvent::create()->happen();
    }
}
