#pragma once

// Plugs the economy into the save system and the purchase events. Call install() once at
// start-up, before the save is loaded: it registers the save kinds "Player", "Item", "Buff"
// and "Activity", the events after which the game is saved, and the purchase grants. The
// launch steps that bring the player, items, buffs and activities up from the save are in the
// composition root's list (CompositionRoot::saveLaunchSteps).
class EconomyRegistration {
public:
    static void install();
    // Undoes install() except for the save events (the save document has no removal for
    // them; tests clear them there).
    static void uninstall();
};
