/*
 * Shows the item buttons with their counts and turns a press into a control change or a shop.
 * getUIChildren sets up a newly loaded tree: counts, touch listeners, the count observer,
 * visibility and the tutorial's widgets. After that onItemCountChange keeps the labels current,
 * while onItemChosen asks Player for the count instead of trusting the label. Widgets are looked
 * up afresh from _root through the paths in kButtons, so a button missing from the layout is
 * skipped.
 */
#include "game/ui/Tools.h"

#include "engine/action/MoveBy.h"
#include "engine/base/SingletonRef.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "engine/ui/Widget.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/BattleChangeControlEvent.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/EventCenter.h"
#include "game/data/ItemData.h"
#include "game/economy/Item.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerItemCountChangeEvent.h"
#include "game/tutorial/TeachManager.h"
#include "game/ui/BattlePanels.h"
#include "game/ui/ItemOverlay.h"

using engine::Widget;

// Each row ties an item to its button's path, the control it switches the battle to and its
// tutorial name; the methods below loop over this table or search it by item id.
const Tools::ItemButton Tools::kButtons[3] = {
    {Item::kScoop, "node/scoop", BattleControl::kScoop, "tools_node_scoop"},
    {Item::kFreeHand, "node/hand", BattleControl::kFreeHand, "tools_node_hand"},
    {Item::kPineapple, "node/pineapple", BattleControl::kPineapple, "tools_node_pineapple"},
};

namespace {
// Not released at exit: the textures and scenes it reaches are gone by then (see
// CompositionRoot::shutdown).
engine::SingletonRef<Tools>& instance() {
    static engine::SingletonRef<Tools> tools;
    return tools;
}

const Tools::ItemButton* findButton(int itemId) {
    for (const auto& entry : Tools::kButtons) {
        if (entry.itemId == itemId) {
            return &entry;
        }
    }
    return nullptr;
}

// An item the player has no record of counts as 0, which leads to the shop when it is pressed.
int playerCount(int itemId) {
    Item* item = Player::getInstance()->getItemByItemType(itemId);
    return item ? item->getCount() : 0;
}
} // namespace

Tools* Tools::getInstance() {
    return instance().getOrCreate([] { return new Tools; });
}

void Tools::deleteInstance() {
    // Asks for the instance without creating one. The tutorial's widgets are found through the
    // panel's tree, so they are withdrawn before the reset.
    if (instance().get()) {
        instance().get()->removeFromTeach();
        instance().reset();
    }
}

Tools::Tools() {
    setName("Tools");
}

Tools::~Tools() = default;

Widget* Tools::button(int itemId) const {
    const ItemButton* entry = findButton(itemId);
    return entry && _root ? _root->getWidgetByPath(entry->path) : nullptr;
}

void Tools::getUIChildren(Widget* root) {
    _root = root;
    // A new tree stands at its shown place, so the flag must agree or the first hideAction would
    // do nothing.
    _shown = true;
    for (const auto& entry : kButtons) {
        setCount(entry.itemId, playerCount(entry.itemId));
        Widget* b = button(entry.itemId);
        if (!b) {
            continue;
        }
        const int itemId = entry.itemId;
        b->setTouchEnabled(true);
        // The sound comes on press, the choice on release over the button; a cancelled touch
        // chooses nothing.
        b->addTouchEventListener([this, itemId](engine::Ref*, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::BEGAN) {
                SoundAndMusicManager::getInstance()->playEffect("107_pick_item.mp3");
            } else if (type == Widget::TouchEventType::ENDED) {
                onItemChosen(itemId);
            }
        });
    }
    // The singleton may be bound to a tree more than once; dropping the old registration first
    // keeps one count change from being handled twice.
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
    Event_NS::EventCenter::getInstance()->addObserver(this, &Tools::onItemCountChange);
    updateTools();
    addToTeach();
    doInAction();
}

void Tools::addToTeach() {
    for (const auto& entry : kButtons) {
        if (Widget* b = button(entry.itemId)) {
            TeachManager::getInstance()->addTeachWidget(b, entry.teachName);
        }
    }
}

void Tools::removeFromTeach() {
    for (const auto& entry : kButtons) {
        if (Widget* b = button(entry.itemId)) {
            TeachManager::getInstance()->removeTeachWidget(b);
        }
    }
}

// A button appears once the first open level reaches the item's unlock level: with unlock level
// 10005 it is hidden at 10004 and visible at 10005. An item without a record or prototype stays
// hidden, though its count label was still set.
void Tools::updateTools() {
    const int reached = LevelManager::getInstance()->getFirstOpenAndUnlockedLevelId();
    for (const auto& entry : kButtons) {
        Widget* b = button(entry.itemId);
        Item* item = Player::getInstance()->getItemByItemType(entry.itemId);
        ItemData* data = item ? item->getPrototype() : nullptr;
        if (b) {
            b->setVisible(data && reached >= data->getUnlockLevelId());
        }
    }
}

void Tools::setCount(int itemId, int count) {
    Widget* b = button(itemId);
    if (auto* label =
            dynamic_cast<engine::LabelProtocol*>(b ? b->getChildWidget("num") : nullptr)) {
        label->setString(std::to_string(count));
    }
}

// Reads the number back from the label; -1 means there is no button or no label, as distinct from
// a shown 0.
int Tools::getShownCount(int itemId) const {
    Widget* b = button(itemId);
    auto* label = dynamic_cast<engine::LabelProtocol*>(b ? b->getChildWidget("num") : nullptr);
    return label ? std::atoi(label->getString().c_str()) : -1;
}

void Tools::onItemCountChange(PlayerItemCountChangeEvent* event) {
    setCount(event->getItemType(), event->getRemainderCount());
}

void Tools::onItemChosen(int itemId) {
    const ItemButton* entry = findButton(itemId);
    if (!entry) {
        return;
    }
    if (playerCount(itemId) < 1) {
        BattlePanels::orFallback(_battlePanels)->popItemShop(itemId);
        return;
    }
    // The control changes before the bar plays its way out and the overlay opens. The last two are
    // optional: a layout without animations or an item without an overlay still gets its control.
    BattleChangeControlEvent::create(entry->controlType)->happen();
    if (_root && _root->getLayoutAnimations()) {
        _root->getLayoutAnimations()->play(kWindowOut);
    }
    if (ItemOverlay* overlay = ItemOverlay::getInstanceForItem(itemId)) {
        overlay->open();
    }
}

void Tools::playWindowIn() {
    if (_root && _root->getLayoutAnimations()) {
        // The idle animation waits for the end of the entrance.
        _root->getLayoutAnimations()->play(kWindowIn, [this] { playnormal(); });
    }
}

// The move is relative, so _shown lets each hide be followed only by a show; two hides in a row
// would otherwise push the bar down 400 instead of 200.
void Tools::hideAction() {
    if (_root && _shown) {
        _shown = false;
        _root->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(0, -kSlide)));
    }
}

void Tools::showAction() {
    if (_root && !_shown) {
        _shown = true;
        _root->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(0, kSlide)));
    }
}
