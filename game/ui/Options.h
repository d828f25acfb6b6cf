#pragma once

#include "game/ui/BattleHudUser.h"
#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// The option bar of the map and the battle: "optionbutton" expands and collapses it; expanded
// it offers the sound and music switches (selected: off), help and, in a battle, "exit" (the
// pause panel). In a
// battle, expanding it hides the item bar and collapsing shows it again. It is a fixed bar,
// so it shows at once, without an in-animation.
class Options : public ButtonPanel, public PanelInstance<Options>, public BattleHudUser {
public:
    static constexpr const char* kLayout = "Options.json";
    static constexpr const char* kExpandAnimation = "expand";
    static constexpr const char* kCollapseAnimation = "collapse";
    static constexpr const char* kToggle = "optionbutton";
    static constexpr const char* kSound = "optionpanel/sound";
    static constexpr const char* kMusic = "optionpanel/music";
    static constexpr const char* kHelp = "optionpanel/help";
    static constexpr const char* kExit = "optionpanel/exit";

    // Builds the bar (told whether it is in a battle) and adds it to `parent`: the map scene,
    // or the battle UI layer. Null when it is built already or has no layout.
    static engine::Widget* open(engine::Node* parent, bool havePause, int zOrder, int tag);

    // In a battle the bar has its exit button.
    void isHavePause(bool havePause) { _havePause = havePause; }
    bool getIsHavePause() const { return _havePause; }

    void getUIChildren(engine::Widget* root) override;
    // A fixed bar: the back key passes over it (to the pause, in a battle).
    BackAnswer onBackKey() override { return BackAnswer::kPassed; }
    // The exit button's work: the bar folds and the pause opens. False when the bar has no
    // exit (on the map) or is not on the stage.
    bool openPause();

    void toggle();
    bool getIsExpanded() const { return _expanded; }

private:
    void switchSound();
    void switchMusic();
    void showSwitches();

    bool _havePause = false;
    bool _expanded = false;
};
