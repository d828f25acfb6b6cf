#pragma once

#include "game/ui/BattlePanel.h"

// The notice that the board has no move left: it closes itself after a moment and then lets
// the board's shuffle be shown (BattleRerangeFruitsEvent).
class Rearrange : public BattlePanel {
public:
    static constexpr float kShowSeconds = 1.0f;
    static Rearrange* getInstance();
    static void deleteInstance();
    const char* layoutFile() const override { return "Rearrange.json"; }

protected:
    void windowInActionDoneExecute() override { closeAfter(kShowSeconds); }
    void onClosed() override;
};
