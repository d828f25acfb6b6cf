#include "game/ui/ScreenHooks.h"

#include "engine/scene/Node.h"
#include "game/battle/flow/Level.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/LevelLimit.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/economy/EconomySeams.h"
#include "game/ui/BaseUI.h"
#include "game/ui/Loading.h"
#include "game/ui/NoEnoughGold.h"
#include "game/ui/PanelScreens.h"
#include "game/ui/SelectLevel.h"

namespace {

bool s_installed = false;

void call(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

} // namespace

void ScreenHooks::install() {
    EconomySeams::Hooks& economy = EconomySeams::hooks();
    economy.showNoEnoughGold = [] { NoEnoughGold::show(); };
    economy.showLoading = [] { Loading::show(); };
    economy.exitLoading = [] { Loading::getInstance()->exit(); };
    economy.updateCloud = [] {
        if (SelectLevel* map = SelectLevel::getInstanceIfAny()) {
            map->updateCloud();
        }
    };
    BaseUI::Hooks& panels = BaseUI::hooks();
    panels.playEffect = [](const std::string& effect) {
        SoundAndMusicManager::getInstance()->playEffect(effect);
    };
    panels.levelLimitType = runningLevelLimitType;
    FlowScreens::install(&PanelScreens::get());
    s_installed = true;
}

void ScreenHooks::uninstall() {
    EconomySeams::Hooks& economy = EconomySeams::hooks();
    economy.showNoEnoughGold = nullptr;
    economy.showLoading = nullptr;
    economy.exitLoading = nullptr;
    economy.updateCloud = nullptr;
    BaseUI::resetHooks();
    battleHud() = BattleHud();
    if (s_installed) {
        FlowScreens::install(nullptr);
    }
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
