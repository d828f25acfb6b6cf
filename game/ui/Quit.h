#pragma once

#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// The question the back key asks on the map: "yes" ends the game, "no" (or back again) stays.
class Quit : public ButtonPanel, public PanelInstance<Quit> {
public:
    static constexpr const char* kLayout = "Quit.json";
    static constexpr int kZOrder = 30;

    static void show();

    void getUIChildren(engine::Widget* root) override;
};
