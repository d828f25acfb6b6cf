#pragma once

#include "game/core/AppDelegate.h"
#include "game/data/SaveDocumentManager.h"

class BattlePanels;
class FlowScreens;
class TeachBoardSpace;

// The one place where the game is put together at start-up: every interface that a lower
// layer leaves to the screens gets its implementation here, once, before the launch runs.
// Until a screen implements one, its headless default stays installed:
//
//   PanelHost       (game/ui)       a panel's window sound, whether the level is time-limited
//
// The rest are handed to their users, not installed. The economy's screens (EconomyScreens:
// the not-enough-gold and loading panels, a notice) go to the two managers that show them,
// ConsumeManager and PaymentManager; the battle's HUD (BattleHud: Fight and Tools) to the
// panels that frame a battle. The flow's screens (FlowScreens: the cover, loading panel, map,
// battle scene, results) are the PanelScreens made here, handed to the game's start-up parts, which
// hand them to the launch process and the step registry; the battle scene of PanelScreens is
// BattleScene, made with the battle's panels (BattlePanels: the second chances and the item
// shops, GameBattlePanels), which its UI layer and the item bar call.
//
// The battle scene's effects (BattleEffects) are installed here too; their particle pool is
// made when first asked for, or ahead of the first battle with EffectManager::getInstance().
//
// The battle needs none of these: its host (BattleHost) is given to each battle when it is
// made (BattleFlow::createInstance).
class CompositionRoot {
public:
    // Installs or hands over the screens' implementations and gives the save its launch steps,
    // then answers the game's start-up parts (GameStartup) for the application object.
    static AppDelegate::StartupParts startupParts();
    // Everything startupParts() does for the screens, for a program that starts the game its
    // own way (orchard-show).
    static void installScreens();
    // Hands the tutorial's manager its text board (the `Tutorial` panel) and the battle
    // scene's grids for its shade and fingers, and gives the event dispatcher its gate.
    static void handTutorial();
    // The battle scene's grids as the lessons and the autopilot see them.
    static TeachBoardSpace& boardSpace();
    // Hands the battle screen's HUD and item bar to the panels that frame a battle: the level's
    // targets, the results, the second chances and the option bar.
    static void handBattleHud();
    // Hands the economy's managers the game's screens (made then, if they were not yet).
    static void handEconomyScreens();
    // The flow's screens, made on first use and kept to the program's end.
    static FlowScreens& flowScreens();
    // The panels that end a battle or sell an item, made on first use and never released.
    static BattlePanels* battlePanels();
    // Takes the game apart at the program's end, before the engine's caches and registries go
    // (Director::destroyInstance): the battle, then the battle's panels and views, then the
    // effects and their particle pool, whose pictures are still registered textures then; and
    // waits for the data and save workers, which report to the main thread's queue.
    static void shutdown();
    // The order in which the persistent objects come up once the save is loaded.
    static SaveDocumentManager::LaunchSteps saveLaunchSteps();
};
