#pragma once

#include "game/core/AppDelegate.h"

class FlowScreens;

// The game's own start-up parts for the application object: the back-key handler and the
// launch process, with every persistent subsystem plugged into the save system and every step
// of the process definition file registered before the launch runs. The flow's steps show
// themselves on `screens` (not owned: they must outlive the game).
class GameStartup {
public:
    static AppDelegate::StartupParts startupParts(FlowScreens& screens);
    // The save kinds and save events of the economy and the levels, and the named steps of the
    // game and battle flows. Safe to call more than once. The save's launch steps are the
    // composition root's (CompositionRoot::saveLaunchSteps).
    static void installSubsystems(FlowScreens& screens);
};
