#pragma once

#include "game/economy/EconomyScreens.h"

// The economy's panels as the game shows them: the not-enough-gold panel, the loading panel
// over a purchase and the one-line notice.
class GameEconomyScreens : public EconomyScreens {
public:
    void showNoEnoughGold() override;
    void showLoading() override;
    void exitLoading() override;
    void showNotice(const std::string& line) override;
};
