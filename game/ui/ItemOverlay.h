#pragma once

#include "game/core/EventObserver.h"
#include "game/ui/BattlePanel.h"

// The instruction overlay shown while an item's control is active (`Hand`, `Scoop`,
// `Pineapple`). Its exit button hands the battle back to the swap; it closes itself when the
// item has been used, and on closing brings the item bar back.
class ItemOverlay : public BattlePanel, public Event_NS::EventObserver {
public:
    static constexpr const char* kExitButton = "exit";

    void getUIChildren(engine::Widget* root) override;
    // The overlay for the item, or null.
    static ItemOverlay* getInstanceForItem(int itemId);
    static void deleteInstances();

protected:
    void onClosed() override;
    void onUsed();
    virtual void observeUse() = 0;
};

class Hand : public ItemOverlay {
public:
    const char* layoutFile() const override { return "Hand.json"; }

protected:
    void observeUse() override;
};

class Scoop : public ItemOverlay {
public:
    const char* layoutFile() const override { return "Scoop.json"; }

protected:
    void observeUse() override;
};

class Pineapple : public ItemOverlay {
public:
    const char* layoutFile() const override { return "Pineapple.json"; }

protected:
    void observeUse() override;
};
