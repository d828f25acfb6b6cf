#pragma once

#include <string>

// What the economy shows on the screens: the not-enough-gold panel ("NoEnoughGold.json",
// running scene, z-order 11; its "buygold" starts the purchase of 1012), the loading panel
// ("Loading.json", running scene, z-order 100) that covers a purchase in progress, the
// map's cloud cover after a level record changed, and a one-line notice (a purchase that
// cannot happen here says so instead of doing nothing). The screen layer implements it and
// installs it once at start-up (the composition root); until then a headless set shows
// nothing, silently, so the economy runs and is tested without screens.
class EconomyScreens {
public:
    virtual ~EconomyScreens() = default;

    virtual void showNoEnoughGold() = 0;
    virtual void showLoading() = 0;
    virtual void exitLoading() = 0;
    virtual void updateCloud() = 0;
    virtual void showNotice(const std::string& line) = 0;

    // The installed screens, or the headless set. Not owned: the installer keeps them alive
    // and installs null before they go away.
    static EconomyScreens& get();
    static void install(EconomyScreens* screens);
};
