#pragma once

#include "game/ui/BattlePanel.h"

// The few-moves-left notice: it plays its idle animation and closes itself 2 s after it has
// come in.
class TipMoveLeft : public BattlePanel {
public:
    static constexpr float kShowSeconds = 2.0f;
    static TipMoveLeft* getInstance();
    static void deleteInstance();
    const char* layoutFile() const override { return "TipMoveLeft.json"; }

protected:
    void windowInActionDoneExecute() override;
    // A notice that goes by itself: it is not in the back key's way.
    BackAnswer onBackKey() override { return BackAnswer::kPassed; }
};
