#pragma once

#include "game/core/AppDelegate.h"

// The game's own start-up parts for the application object: the back-key handler and the
// launch process, with every persistent subsystem plugged into the save system and every step
// of the process definition file registered before the launch runs.
class GameStartup {
public:
    static AppDelegate::StartupParts startupParts();
    // The save kinds, launch steps and save events of the economy, the levels and the sound
    // manager, and the named steps of the game and battle flows. Safe to call more than once.
    static void installSubsystems();
    // The lessons' text board, once the tutorial manager exists (end of loading).
    static void installTutorial();
};
