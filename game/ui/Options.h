#pragma once

#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// The option bar of the map and the battle: "option" expands and collapses it; expanded it
// offers the sound and music switches, help and, in a battle, "exit" (the pause panel). In a
// battle, expanding it hides the item bar and collapsing shows it again. It is a fixed bar,
// so it shows at once, without an in-animation.
class Options : public ButtonPanel, public PanelInstance<Options> {
public:
    static constexpr const char* kLayout = "Options.json";
    static constexpr const char* kExpandAnimation = "open";
    static constexpr const char* kCollapseAnimation = "close";

    // In a battle the bar has its exit button.
    void isHavePause(bool havePause) { _havePause = havePause; }
    bool getIsHavePause() const { return _havePause; }

    void getUIChildren(engine::Widget* root) override;

    void toggle();
    bool getIsExpanded() const { return _expanded; }

private:
    void switchSound();
    void switchMusic();
    void showSwitches();

    bool _havePause = false;
    bool _expanded = false;
};
