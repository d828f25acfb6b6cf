#pragma once

#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// The pause of a battle: "continue" resumes (a timed battle counts down first), "again"
// replays the level (with energy; without, the energy shop opens), "exit" returns to the map
// and ends the battle.
class Pause : public ButtonPanel, public PanelInstance<Pause> {
public:
    static constexpr const char* kLayout = "Pause.json";
    static constexpr int kShopZOrder = 10;
    enum Choice { kContinue, kAgain, kExit };

    static void show();

    void getUIChildren(engine::Widget* root) override;
    void windowOutActionDoneExecute() override;
    // Back is "continue".
    BackAnswer onBackKey() override;

    int getChoice() const { return _choice; }

private:
    void again();

    int _choice = kContinue;
    int _levelId = 0;
};
