#pragma once

#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// The loading cover: over everything (z-order 100) while data loads or a purchase for money
// is in progress; it plays "loding" until exit().
class Loading : public ButtonPanel, public PanelInstance<Loading> {
public:
    static constexpr const char* kLayout = "Loading.json";
    static constexpr const char* kLoopAnimation = "loding";
    static constexpr int kZOrder = 100;

    // Opens it on the running scene (nothing when it shows already).
    static void show();

    void getUIChildren(engine::Widget* root) override;
    void windowInActionDoneExecute() override;
    // Leaves the screen; nothing when it is not shown.
    void exit();
};
