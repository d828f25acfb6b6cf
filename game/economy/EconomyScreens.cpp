#include "game/economy/EconomyScreens.h"

namespace {

// Without screens there is nothing to show; the purchases and records go on regardless.
class HeadlessEconomyScreens : public EconomyScreens {
public:
    void showNoEnoughGold() override {}
    void showLoading() override {}
    void exitLoading() override {}
    void updateCloud() override {}
    void showNotice(const std::string&) override {}
};

EconomyScreens* s_installed = nullptr;
} // namespace

EconomyScreens& EconomyScreens::get() {
    if (s_installed) {
        return *s_installed;
    }
    static HeadlessEconomyScreens headless;
    return headless;
}

void EconomyScreens::install(EconomyScreens* screens) {
    s_installed = screens;
}
