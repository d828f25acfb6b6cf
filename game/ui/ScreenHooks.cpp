#include "game/ui/ScreenHooks.h"

#include "game/ui/BackKey.h"
#include "game/ui/BattleHud.h"

#include "engine/scene/Node.h"
#include "game/battle/flow/Level.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/LevelLimit.h"
#include "game/battle/view/RoleByElementId.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/economy/EconomyScreens.h"
#include "game/ui/Loading.h"
#include "game/ui/NoEnoughGold.h"
#include "game/ui/Notice.h"
#include "game/ui/PanelHost.h"
#include "game/ui/SelectLevel.h"

namespace {

bool s_installed = false;
BattleHud* s_battleHud = nullptr; // Not owned.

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
    void showNotice(const std::string& line) override { Notice::show(line); }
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
    BackKey::install();
    s_installed = true;
}

void ScreenHooks::uninstall() {
    if (s_installed) {
        EconomyScreens::install(nullptr);
        PanelHost::install(nullptr);
        BackKey::uninstall();
    }
    s_battleHud = nullptr;
    s_installed = false;
}

bool ScreenHooks::isInstalled() {
    return s_installed;
}

void ScreenHooks::installBattleHud(BattleHud* hud) {
    s_battleHud = hud;
}

void ScreenHooks::showTools() {
    if (s_battleHud) {
        s_battleHud->showTools();
    }
}

void ScreenHooks::hideTools() {
    if (s_battleHud) {
        s_battleHud->hideTools();
    }
}

void ScreenHooks::refreshMoves() {
    if (s_battleHud) {
        s_battleHud->refreshMoves();
    }
}

void ScreenHooks::removeHudFromTeach() {
    if (s_battleHud) {
        s_battleHud->removeHudFromTeach();
    }
}

engine::RefPtr<engine::Node> ScreenHooks::createRole(int elementId) {
    return s_battleHud ? s_battleHud->createRole(elementId) : nullptr;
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
