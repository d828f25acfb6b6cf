#pragma once

#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// Shown when gold runs short (z-order 11): "buygold" closes it and starts the purchase of the
// gold package 1012, "close" only closes it.
class NoEnoughGold : public ButtonPanel, public PanelInstance<NoEnoughGold> {
public:
    static constexpr const char* kLayout = "NoEnoughGold.json";
    static constexpr int kZOrder = 11;
    static constexpr int kGoldPackage = 1012;

    static void show();

    void getUIChildren(engine::Widget* root) override;
};
