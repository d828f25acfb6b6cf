#pragma once

#include "engine/base/RefPtr.h"
#include "game/ui/BattleHudUser.h"
#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

#include "game/core/ui/LabelScrollHelper.h"

// The win: the level number, the stars won one after another with their sound and sparkle,
// the score rolling up from 0, the best score, and "bottom" on a repeated win. "close" and
// "next" lead to the free gift draws, which carry the choice on.
class Success : public ButtonPanel, public PanelInstance<Success>, public BattleHudUser {
public:
    static constexpr const char* kLayout = "Success.json";
    static constexpr const char* kWinSound = "105_win.mp3";
    static constexpr const char* kStarSound = "101_win_a_star.mp3";
    static constexpr const char* kStarParticle = "effects/getstar.plist";
    static constexpr const char* kStarAnimation = "getstar";
    static constexpr float kStarDelays[3] = {0.01f, 0.4f, 0.7f};
    // Over the panel (which the running scene holds at z-order 0).
    static constexpr int kStarParticleZ = 5;

    // Opens it on the running scene for the battle that was just won.
    static void show();

    void getUIChildren(engine::Widget* root) override;
    void windowInActionExecute() override;
    void windowInActionDoneExecute() override;
    void windowOutActionDoneExecute() override;
    void unseal() override;

    int getNext() const { return _next; }
    int getStarCount() const { return _stars; }
    int getLevelId() const { return _levelId; }

private:
    void showStar(int k);
    void close(int next);
    engine::Widget* star(int k) const;

    int _next = 0;
    int _stars = 0;
    int _score = 0;
    int _levelId = 0;
    bool _starsDone = false;
    engine::RefPtr<LabelScrollHelper> _scoreRoller;
};
