#include "game/economy/EconomyScreens.h"

namespace {

// Without screens there is nothing to show; the purchases go on regardless.
class HeadlessEconomyScreens : public EconomyScreens {
public:
    void showNoEnoughGold() override {}
    void showLoading() override {}
    void exitLoading() override {}
    void showNotice(const std::string&) override {}
};

} // namespace

EconomyScreens& EconomyScreens::headless() {
    static HeadlessEconomyScreens headless;
    return headless;
}
