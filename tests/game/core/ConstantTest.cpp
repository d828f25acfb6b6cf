/*
 * Pins the game's tuning values as the getters return them, and checks that the singleton can be
 * destroyed and then built again with the same values. Each test destroys the instance at its end
 * so that none is left for the next test.
 */
#include "game/core/Constant.h"

#include <gtest/gtest.h>

TEST(Constant, ValuesAndFreshInstanceAfterDestroy) {
    Constant* c = Constant::getInstance();
    EXPECT_EQ(c->getDesignSize(), "{720,1280}");
    EXPECT_EQ(c->getDropPerWin(), "3:1");
    EXPECT_EQ(c->getHeartMax(), 10);
    EXPECT_EQ(c->getHeartRecoveryCD(), 1200);
    EXPECT_EQ(c->getTheMaxCombo(), 10);
    // The sum is 60 + 120 + 200.
    EXPECT_EQ(c->getThreeMatchScore() + c->getFourMatchScore() + c->getFiveMatchScore(), 380);
    Constant::destroyInstance();
    // `c` must not be used after the destroy; this call builds a new instance.
    EXPECT_EQ(Constant::getInstance()->getMoveToSpecialFruit(), 1020);
    Constant::destroyInstance();
}

TEST(Constant, EveryNumberHasItsOwnValue) {
    // Each getter on its own: a sum or a subset would let two swapped values through.
    struct Case {
        const char* name;
        // A pointer to a const member function lets one loop call every getter in the table, and
        // `name` tells which row failed.
        int (Constant::*get)() const;
        int value;
    };
    const Case cases[] = {
        {"getEnergyPerLevel", &Constant::getEnergyPerLevel, 1},
        {"getThreeMatchScore", &Constant::getThreeMatchScore, 60},
        {"getAddSecendChance", &Constant::getAddSecendChance, 3},
        {"getTheMaxCombo", &Constant::getTheMaxCombo, 10},
        {"getHeartRecoveryCD", &Constant::getHeartRecoveryCD, 1200},
        {"getHeartMax", &Constant::getHeartMax, 10},
        {"getBugRemoveScore", &Constant::getBugRemoveScore, 10000},
        {"getFiveMatchScore", &Constant::getFiveMatchScore, 200},
        {"getRightAngleMatchScore", &Constant::getRightAngleMatchScore, 200},
        {"getFourMatchScore", &Constant::getFourMatchScore, 120},
        {"getFruitDetonateScore", &Constant::getFruitDetonateScore, 60},
        {"getMoveToSpecialFruit", &Constant::getMoveToSpecialFruit, 1020},
    };
    const Constant* c = Constant::getInstance();
    for (const auto& k : cases) {
        EXPECT_EQ((c->*k.get)(), k.value) << k.name;
    }
    Constant::destroyInstance();
}
