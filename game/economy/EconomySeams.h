#pragma once

#include <functional>

class PlayerLevelDataSource;

// Where the economy reaches subsystems built on top of it: the panels of the screens, the
// level-select map, the level records and the running battle. Each seam is a named hook that
// the subsystem owning the behaviour fills when it starts. A call into an empty hook is never
// silent: it writes a line (tag "EconomySeams") and answers the value given with it.
class EconomySeams {
public:
    struct Hooks {
        // Screens: the not-enough-gold panel ("NoEnoughGold.json", running scene, z-order 11;
        // its "buygold" starts the purchase of 1012) and the loading panel ("Loading.json",
        // running scene, z-order 100) that covers a purchase in progress.
        std::function<void()> showNoEnoughGold;
        std::function<void()> showLoading;
        std::function<void()> exitLoading;
        // Level select: the cloud cover after a level record changed.
        std::function<void()> updateCloud;
        // The battle: the id of the level being played, and a second chance for its limit.
        std::function<int()> currentLevelId;
        std::function<void(int limitType)> reliveLevelLimit;
    };

    static Hooks& hooks();
    // Empties every hook and forgets the level source.
    static void resetHooks();

    static void showNoEnoughGold();
    static void showLoading();
    static void exitLoading();
    static void updateCloud();
    // With no battle hook every item counts as unlocked.
    static int currentLevelId();
    static void reliveLevelLimit(int limitType);

    // The levels' records (not owned; null removes). Null until the levels subsystem registers.
    static void setLevelDataSource(PlayerLevelDataSource* source);
    static PlayerLevelDataSource* getLevelDataSource();
};
