#pragma once

#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// A star-locked level whose stars are collected: closing the panel either way opens the
// level (star value 0).
class UnlockSucceed : public ButtonPanel, public PanelInstance<UnlockSucceed> {
public:
    static constexpr const char* kLayout = "UnlockSucceed.json";
    static constexpr const char* kUnlockSound = "103_level_unlock.mp3";

    static void show(int levelId);

    void getUIChildren(engine::Widget* root) override;
    void windowOutActionDoneExecute() override;

private:
    int _levelId = 0;
};
