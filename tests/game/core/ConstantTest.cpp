#include "game/core/Constant.h"

#include <gtest/gtest.h>

TEST(Constant, ValuesAndFreshInstanceAfterDestroy) {
    Constant* c = Constant::getInstance();
    EXPECT_EQ(c->getDesignSize(), "{720,1280}");
    EXPECT_EQ(c->getDropPerWin(), "3:1");
    EXPECT_EQ(c->getHeartMax(), 10);
    EXPECT_EQ(c->getHeartRecoveryCD(), 1200);
    EXPECT_EQ(c->getTheMaxCombo(), 10);
    EXPECT_EQ(c->getThreeMatchScore() + c->getFourMatchScore() + c->getFiveMatchScore(), 380);
    Constant::destroyInstance();
    EXPECT_EQ(Constant::getInstance()->getMoveToSpecialFruit(), 1020);
    Constant::destroyInstance();
}
