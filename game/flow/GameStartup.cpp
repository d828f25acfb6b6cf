/*
 * Gives the application object two callbacks; no subsystem is installed until the launch callback
 * runs.
 */
#include "game/flow/GameStartup.h"

#include "game/battle/flow/BattleFlowSteps.h"
#include "game/battle/flow/LevelManager.h"
#include "game/core/ui/Exit.h"
#include "game/economy/EconomyRegistration.h"
#include "game/flow/GameFlowSteps.h"
#include "game/flow/LaunchGameProcess.h"

AppDelegate::StartupParts GameStartup::startupParts(FlowScreens& screens) {
    AppDelegate::StartupParts parts;
    parts.createExit = [] { Exit::getInstance(); };
    // Installing comes before create(), so the save kinds and step names are already registered
    // when the launch process is built. The callback holds the screens by reference.
    parts.createLaunchProcess = [&screens] {
        installSubsystems(screens);
        return engine::RefPtr<Process_NS::Process>(LaunchGameProcess::create(screens));
    };
    return parts;
}

void GameStartup::installSubsystems(FlowScreens& screens) {
    EconomyRegistration::install();
    LevelManager::registerWithSaveSystem();
    BattleFlowSteps::registerSteps();
    GameFlowSteps::registerSteps(screens);
}
