#pragma once

#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// The star lock of a level: the stars collected against the stars needed, and a bar that
// fills one percent every 0.01 s up to their ratio once the panel has appeared.
class UnlockPanel : public ButtonPanel, public PanelInstance<UnlockPanel> {
public:
    static constexpr const char* kLayout = "Unlock.json";
    static constexpr int kTag = 1001;
    static constexpr float kFillStep = 0.01f;

    static void show(int totalStars, int neededStars);

    void getUIChildren(engine::Widget* root) override;
    void windowInActionDoneExecute() override;
    void windowOutActionExecute() override;

    int getTargetPercent() const { return _targetPercent; }
    int getShownPercent() const { return _percent; }

private:
    void fillStep();

    int _totalStars = 0;
    int _neededStars = 0;
    int _targetPercent = 0;
    int _percent = 0;
};
