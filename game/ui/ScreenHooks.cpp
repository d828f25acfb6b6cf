#include "game/ui/ScreenHooks.h"

#include "engine/scene/Node.h"
#include "game/battle/flow/Level.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/LevelLimit.h"
#include "game/battle/view/RoleByElementId.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/economy/EconomyScreens.h"
#include "game/ui/Fight.h"
#include "game/ui/GameBattlePanels.h"
#include "game/ui/Loading.h"
#include "game/ui/NoEnoughGold.h"
#include "game/ui/PanelHost.h"
#include "game/ui/PanelScreens.h"
#include "game/ui/SelectLevel.h"

namespace {

bool s_installed = false;

void call(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

// The economy's panels and the map's cloud.
class GameEconomyScreens : public EconomyScreens {
public:
    void showNoEnoughGold() override { NoEnoughGold::show(); }
    void showLoading() override { Loading::show(); }
    void exitLoading() override { Loading::getInstance()->exit(); }
    void updateCloud() override {
        if (SelectLevel* map = SelectLevel::getInstanceIfAny()) {
            map->updateCloud();
        }
    }
};

// The panel sound through the sound manager, and the limit of the level being played.
class GamePanelHost : public PanelHost {
public:
    void playEffect(const std::string& effect) override {
        SoundAndMusicManager::getInstance()->playEffect(effect);
    }
    bool isRunningLevelTimeLimited() override {
        return ScreenHooks::runningLevelLimitType() == LevelLimit::kTime;
    }
};

GameEconomyScreens s_economyScreens;
GamePanelHost s_panelHost;

} // namespace

void ScreenHooks::install() {
    EconomyScreens::install(&s_economyScreens);
    PanelHost::install(&s_panelHost);
    FlowScreens::install(&PanelScreens::get());
    s_installed = true;
}

void ScreenHooks::uninstall() {
    if (s_installed) {
        EconomyScreens::install(nullptr);
        PanelHost::install(nullptr);
        FlowScreens::install(nullptr);
    }
    battleHud() = BattleHud();
    s_installed = false;
}

bool ScreenHooks::isInstalled() {
    return s_installed;
}

ScreenHooks::BattleHud& ScreenHooks::battleHud() {
    static BattleHud hud;
    return hud;
}

void ScreenHooks::showTools() {
    call(battleHud().showTools);
}

void ScreenHooks::hideTools() {
    call(battleHud().hideTools);
}

void ScreenHooks::refreshMoves() {
    call(battleHud().refreshMoves);
}

void ScreenHooks::removeHudFromTeach() {
    call(battleHud().removeHudFromTeach);
}

engine::RefPtr<engine::Node> ScreenHooks::createRole(int elementId) {
    return battleHud().createRole ? battleHud().createRole(elementId) : nullptr;
}

int ScreenHooks::runningLevelLimitType() {
    Battle* battle = Battle::getInstance();
    Level* level = battle ? battle->getLevel() : nullptr;
    LevelLimit* limit = level ? level->getLevelLimit() : nullptr;
    return limit ? limit->getType() : -1;
}

int ScreenHooks::runningLevelId() {
    Battle* battle = Battle::getInstance();
    Level* level = battle ? battle->getLevel() : nullptr;
    return level ? level->getLevelId() : 0;
}
