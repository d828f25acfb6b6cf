/*
 * Tears down the process-wide state of the game and the engine, so that tests sharing one program
 * do not see each other's leftovers. resetGame() is the sole entry point; the four helpers are
 * private to this file, hold no state and are only meaningful at the point where it calls them.
 * Nothing is discovered at run time: a singleton or slot is reset because it has a line here, so a
 * new one needs its own line, placed before whatever its teardown uses.
 */
#include "support/GameReset.h"

#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/view/EjectAnimationLayer.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/Constant.h"
#include "game/core/EventCenter.h"
#include "game/core/ProcessController.h"
#include "game/core/ProcessStepRegistry.h"
#include "game/core/Random.h"
#include "game/core/ThirdManager.h"
#include "game/core/Timer.h"
#include "game/core/TimerManager.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDataTarget.h"
#include "game/data/SaveDocumentManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/ActivityManager.h"
#include "game/economy/ConditionalManager.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/EconomyRegistration.h"
#include "game/economy/PaymentManager.h"
#include "game/economy/Player.h"
#include "game/tutorial/TeachManager.h"
#include "game/ui/BuyGold.h"
#include "game/ui/BuyHand.h"
#include "game/ui/BuyHealth.h"
#include "game/ui/BuyMove.h"
#include "game/ui/BuyPineapple.h"
#include "game/ui/BuyScoop.h"
#include "game/ui/BuyTime.h"
#include "game/ui/Cover.h"
#include "game/ui/Failed.h"
#include "game/ui/Fight.h"
#include "game/ui/GiftBox.h"
#include "game/ui/GiftBoxFree.h"
#include "game/ui/Help.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/ItemOverlay.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/Loading.h"
#include "game/ui/Main.h"
#include "game/ui/NoEnoughGold.h"
#include "game/ui/Options.h"
#include "game/ui/Pause.h"
#include "game/ui/Prompt.h"
#include "game/ui/Quit.h"
#include "game/ui/Rearrange.h"
#include "game/ui/ScreenHooks.h"
#include "game/ui/SelectLevel.h"
#include "game/ui/Success.h"
#include "game/ui/TipMoveLeft.h"
#include "game/ui/Tools.h"
#include "game/ui/UnlockPanel.h"
#include "game/ui/UnlockSucceed.h"
#include "support/TestSupport.h"

namespace testing_support {
namespace {

// Runs after Battle is gone, so the teardown of a panel here must not reach for the battle.
void resetBattlePanels() {
    Fight::deleteInstance();
    Tools::deleteInstance();
    Prompt::deleteInstances();
    TipMoveLeft::deleteInstance();
    Rearrange::deleteInstance();
    ItemOverlay::deleteInstances();
    EjectAnimationLayer::deleteInstance();
}

void resetPanels() {
    Main::releaseInstance();
    SelectLevel::destroyInstance();
    LevelInfo::deleteInstance();
    Success::deleteInstance();
    Failed::deleteInstance();
    GiftBoxFree::deleteInstance();
    GiftBox::deleteInstance();
    BuyMove::deleteInstance();
    BuyTime::deleteInstance();
    BuyHealth::deleteInstance();
    BuyGold::deleteInstance();
    BuyHand::deleteInstance();
    BuyScoop::deleteInstance();
    BuyPineapple::deleteInstance();
    NoEnoughGold::deleteInstance();
    Loading::deleteInstance();
    Options::deleteInstance();
    Cover::deleteInstance();
    Help::deleteInstance();
    Pause::deleteInstance();
    Quit::deleteInstance();
    UnlockPanel::deleteInstance();
    UnlockSucceed::deleteInstance();
    // Not panels but state shared between them, so both stay in place until the last screen above
    // has been deleted.
    ScreenHooks::uninstall();
    InputBlocker::reset();
}

void resetEconomyAndSave() {
    PaymentManager::destroyInstance();
    ActivityManager::destroyInstance();
    ConditionalManager::destroyInstance();
    ConsumeManager::destroyInstance();
    LevelManager::destoryInstance();
    Player::destroyInstance();
    // Goes well before engine::AudioEngine, which resetGame() destroys near its end, so the
    // engine's audio is still there during this call.
    SoundAndMusicManager::destroyInstance();
    SaveDocumentManager::destroyInstance();
    SaveManager::destroyInstance();
    Timer_NS::TimerManager::destoryInstance();
    engine::SettingsStore::destroyInstance();
}

// Clears what is kept per class rather than per instance. SaveDocumentManager's instance is
// already destroyed by now, so its two static calls must work without one and must not bring it
// back.
void resetRegistrations() {
    SaveDataTarget::unregisterSaveDataTargetKind(Level::kSaveTableName);
    EconomyRegistration::uninstall();
    SaveDocumentManager::clearSaveEventClasses();
    SaveDocumentManager::clearInitSteps();
    clearProcessStepRegistry();
}

} // namespace

void resetGame() {
    // Events and objects of the last frame go first, while the managers they touch exist.
    engine::PoolManager::getInstance().getCurrentPool().clear();
    Process_NS::ProcessController::destoryInstance();
    // Empties the pool a second time, for whatever was added to it while the controller was being
    // destroyed; otherwise those objects would live on past the battle and the panels.
    engine::PoolManager::getInstance().getCurrentPool().clear();
    Battle::destoryInstance();
    resetBattlePanels();
    resetPanels();
    ReplayManager::destroyInstance();
    TeachManager::destoryInstance();
    resetEconomyAndSave();
    resetRegistrations();
    PrototypeDataManager::destoryInstance();
    ThirdManager::destroyInstance();
    Constant::destroyInstance();
    engine::SceneManager::destroyInstance();
    engine::EventDispatcher::destroyInstance();
    engine::ArmatureDataManager::destroyInstance();
    Event_NS::EventCenter::destoryInstance();
    engine::AudioEngine::destroyInstance();
    // Drops a source that a test installed, which could otherwise still be used by the next test
    // after its owner is gone.
    setRandomSource(nullptr);
    // In a program with the shared test main, the listener calls this again after the fixture's
    // TearDown, so it has to bear being run twice in a row.
    resetEngine();
}

} // namespace testing_support
