#include "game/flow/GameStartup.h"

#include "game/battle/flow/BattleFlowSteps.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/ui/Exit.h"
#include "game/data/SaveDocumentManager.h"
#include "game/economy/EconomyRegistration.h"
#include "game/flow/GameFlowSteps.h"
#include "game/flow/LaunchGameProcess.h"
#include "game/tutorial/TeachManager.h"
#include "game/ui/Tutorial.h"

AppDelegate::StartupParts GameStartup::startupParts() {
    AppDelegate::StartupParts parts;
    parts.createExit = [] { Exit::getInstance(); };
    parts.createLaunchProcess = [] {
        installSubsystems();
        return engine::RefPtr<Process_NS::Process>(LaunchGameProcess::create());
    };
    return parts;
}

void GameStartup::installSubsystems() {
    EconomyRegistration::install();
    LevelManager::registerWithSaveSystem();
    // The switches and play caps are read when the manager is made, after the save.
    SaveDocumentManager::setInitStep(SaveDocumentManager::InitStep::SoundAndMusicManager,
                                     [] { SoundAndMusicManager::getInstance(); });
    BattleFlowSteps::registerSteps();
    GameFlowSteps::registerSteps();
}

void GameStartup::installTutorial() {
    TeachManager::getInstance()->setTextBoard(Tutorial::getInstance());
}
