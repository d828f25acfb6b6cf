#pragma once

#include "game/core/EventObserver.h"
#include "game/ui/BaseUI.h"

#include <string>

class BattlePanels;
class PlayerItemCountChangeEvent;

// The battle's item bar: scoop, free hand and pineapple with the player's counts. Choosing an
// item the player holds changes the battle's control and shows the item's instruction
// overlay; one the player lacks opens its shop.
class Tools : public BaseUI, public Event_NS::EventObserver {
public:
    static constexpr float kSlide = 200.0f;
    static constexpr float kSlideSeconds = 0.2f;

    struct ItemButton {
        int itemId;
        const char* path;
        int controlType;
        const char* teachName;
    };
    static const ItemButton kButtons[3];

    static Tools* getInstance();
    static void deleteInstance();
    Tools();

    engine::Widget* getUI(const std::string& layoutFile) { return BaseUI::getUI(layoutFile); }
    void getUIChildren(engine::Widget* root) override;
    void addToTeach() override;
    void removeFromTeach() override;
    void windowInActionDoneExecute() override { playnormal(); }

    void updateTools();
    void showAction();
    void hideAction();
    void playWindowIn();
    // What a press on the item's button does on release.
    void onItemChosen(int itemId);
    // The panels that sell an item the player holds none of; null means the fallback. Not
    // owned: the composition root's (set by the battle's UI layer when it is built).
    void setBattlePanels(BattlePanels* panels) { _battlePanels = panels; }
    int getShownCount(int itemId) const;

protected:
    ~Tools() override;

private:
    void onItemCountChange(PlayerItemCountChangeEvent* event);
    void setCount(int itemId, int count);
    engine::Widget* button(int itemId) const;

    engine::Widget* _root = nullptr;
    BattlePanels* _battlePanels = nullptr;
    bool _shown = true;
};
