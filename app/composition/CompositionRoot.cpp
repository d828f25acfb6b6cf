#include "app/composition/CompositionRoot.h"

#include "app/composition/BattleSceneBoardSpace.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/view/BattleEffects.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/EffectManager.h"
#include "game/battle/view/EffectPlayer.h"
#include "game/battle/view/EjectAnimationLayer.h"
#include "game/battle/view/RoleByElementId.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/ActivityManager.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/PaymentManager.h"
#include "game/economy/Player.h"
#include "game/flow/GameStartup.h"
#include "game/tutorial/TeachManager.h"
#include "game/ui/BattleHud.h"
#include "game/ui/BuyMove.h"
#include "game/ui/BuyTime.h"
#include "game/ui/Failed.h"
#include "game/ui/Fight.h"
#include "game/ui/GameBattlePanels.h"
#include "game/ui/GameEconomyScreens.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/Options.h"
#include "game/ui/PanelScreens.h"
#include "game/ui/Rearrange.h"
#include "game/ui/ScreenHooks.h"
#include "game/ui/Success.h"
#include "game/ui/TipMoveLeft.h"
#include "game/ui/Tools.h"
#include "game/ui/Tutorial.h"

namespace {

BattleSceneBoardSpace s_boardSpace;

// The battle screen's HUD and item bar, as the panels around a battle reach them.
class GameBattleHud final : public BattleHud {
public:
    void showTools() override { Tools::getInstance()->showAction(); }
    void hideTools() override { Tools::getInstance()->hideAction(); }
    void refreshMoves() override { Fight::getInstance()->updateCurrentMove(nullptr); }
    void removeHudFromTeach() override { Fight::getInstance()->removeFromTeach(); }
    engine::RefPtr<engine::Node> createRole(int elementId) override {
        return createRoleByElementId(elementId);
    }
};

GameBattleHud s_battleHud;

} // namespace

AppDelegate::StartupParts CompositionRoot::startupParts() {
    installScreens();
    SaveDocumentManager::setLaunchSteps(saveLaunchSteps());
    return GameStartup::startupParts(flowScreens());
}

SaveDocumentManager::LaunchSteps CompositionRoot::saveLaunchSteps() {
    // Each takes its saved rows from the save manager or registers fresh ones. The sound
    // manager reads its switches and play caps when it is made, so it comes after the save.
    return {
        {"Player", [] { Player::getInstance(); }},
        {"LevelManager", [] { LevelManager::getInstance(); }},
        {"SoundAndMusicManager", [] { SoundAndMusicManager::getInstance(); }},
        {"Items", [] { Player::getInstance()->initItems(); }},
        {"Buffs", [] { Player::getInstance()->initBuffs(); }},
        {"Activities", [] { ActivityManager::getInstance(); }},
    };
}

BattlePanels* CompositionRoot::battlePanels() {
    // Made once and never released: a battle scene still on the stage at exit may ask for it.
    static BattlePanels* const s_panels = new GameBattlePanels;
    return s_panels;
}

FlowScreens& CompositionRoot::flowScreens() {
    // The flow's screens are handed the battle scene and its effects' particle pool, which the
    // panels may not include (the loading builds the pool once the sounds are in).
    static PanelScreens s_screens([] { return BattleScene::createScene(battlePanels()); },
                                  [] { EffectManager::getInstance(); });
    return s_screens;
}

void CompositionRoot::installScreens() {
    // The screens implement PanelHost and install it. The battle screen's HUD and item bar go
    // to the panels that frame a battle; the battle gets the panels that end it or sell an
    // item.
    ScreenHooks::install();
    handEconomyScreens();
    handBattleHud();
    // The battle's effects.
    EffectPlayer::install();
    handTutorial();
}

void CompositionRoot::handTutorial() {
    // The tutorial's manager comes up with the screens it draws on, and gates every widget's
    // click from then on.
    TeachManager* teach = TeachManager::getInstance();
    teach->init({Tutorial::getInstance(), &s_boardSpace});
    engine::EventDispatcher::getInstance()->setTeachGate(teach);
}

TeachBoardSpace& CompositionRoot::boardSpace() {
    return s_boardSpace;
}

void CompositionRoot::handBattleHud() {
    // The panels that frame a battle, made here once; they live to the program's end.
    LevelInfo::getInstance()->setBattleHud(&s_battleHud);
    Success::getInstance()->setBattleHud(&s_battleHud);
    Failed::getInstance()->setBattleHud(&s_battleHud);
    Options::getInstance()->setBattleHud(&s_battleHud);
    BuyMove::getInstance()->setBattleHud(&s_battleHud);
    BuyTime::getInstance()->setBattleHud(&s_battleHud);
}

void CompositionRoot::handEconomyScreens() {
    // The two managers live to the program's end, so they are made here, once.
    static GameEconomyScreens s_economyScreens;
    ConsumeManager::getInstance()->setScreens(&s_economyScreens);
    PaymentManager::getInstance()->setScreens(&s_economyScreens);
}

void CompositionRoot::shutdown() {
    Battle::destoryInstance();
    Fight::deleteInstance();
    Tools::deleteInstance();
    TipMoveLeft::deleteInstance();
    Rearrange::deleteInstance();
    if (TeachManager* teach = TeachManager::getExistingInstance()) {
        teach->init({});
    }
    Tutorial::deleteInstance();
    EjectAnimationLayer::deleteInstance();
    BattleEffects::install(nullptr);
    EffectManager::destroyInstance();
    // The workers post to the main thread's queue, which goes with the Director.
    PrototypeDataManager::waitForBackgroundLoad();
    SaveManager::waitForWorker();
    // What the last frame handed to the pool goes now, not among the exit handlers.
    engine::PoolManager::getInstance().getCurrentPool().clear();
}
