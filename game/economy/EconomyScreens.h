#pragma once

#include <string>

// What the economy shows on the screens: the not-enough-gold panel ("NoEnoughGold.json",
// running scene, z-order 11; its "buygold" starts the purchase of 1012), the loading panel
// ("Loading.json", running scene, z-order 100) that covers a purchase in progress, and a
// one-line notice (a purchase that cannot happen here says so instead of doing nothing). The
// screen layer implements it and the composition root hands it to the managers that show
// these (ConsumeManager, PaymentManager) once at start-up; until then they use the headless
// set, which shows nothing, silently, so the economy runs and is tested without screens.
class EconomyScreens {
public:
    virtual ~EconomyScreens() = default;

    virtual void showNoEnoughGold() = 0;
    virtual void showLoading() = 0;
    virtual void exitLoading() = 0;
    virtual void showNotice(const std::string& line) = 0;

    // The screens of a game without screens: nothing is shown.
    static EconomyScreens& headless();
};
