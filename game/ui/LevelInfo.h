#pragma once

#include "game/battle/model/LevelTargetRemove.h"
#include "game/ui/BattleHudUser.h"
#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

#include <string>
#include <vector>

class Level;

// What a level asks before it is played: its number, best score, stars and target, with
// "start" (which needs energy, else the energy shop opens) and "close".
class LevelInfo : public ButtonPanel, public PanelInstance<LevelInfo>, public BattleHudUser {
public:
    static constexpr const char* kLayout = "LevelInfo.json";
    static constexpr const char* kTeachName = "main_start";
    static constexpr int kShopZOrder = 10;
    static constexpr int kBugElement = 1200;
    enum InfoType { kClosed = 0, kStarted = 1 };

    // Opens it on the running scene for that level (nothing while it is built).
    static void show(int levelId);

    using BaseUI::getUI;
    engine::Widget* getUI(const std::string& layoutFile, int levelId);
    void getUIChildren(engine::Widget* root) override;
    void addToTeach() override;
    void removeFromTeach() override;
    void windowOutActionDoneExecute() override;

    int getLevelId() const { return _levelId; }
    int getInfoType() const { return _infoType; }

private:
    void fillLevel(engine::Widget* panel);
    void fillTarget(engine::Widget* panel);
    void fillCollectFrames(engine::Widget* target,
                           const std::vector<LevelTargetRemove::RemoveTargetData>& entries);
    void putRole(engine::Widget* frame, int elementId);

    Level* _level = nullptr; // Owned by the level manager.
    int _levelId = 0;
    int _infoType = kClosed;
};
