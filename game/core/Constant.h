/*
 * Supplies tuning values through getters that return literals, so nothing is stored or loaded. The
 * private constructor leaves getInstance as the way to obtain the object.
 */
#pragma once

#include "engine/base/Ref.h"

#include <string>

// The game's fixed numbers. Set in code; a "Constant" table in the data file is never read.
class Constant : public engine::Ref {
public:
    static Constant* getInstance();
    static void destroyInstance();

    // Width first, in the form getSizeFromString parses at start-up. Text it rejects becomes 0 x
    // 0, which getDrawSizeByDesignSize would hand back unchanged as the design resolution.
    virtual std::string getDesignSize() const { return "{720,1280}"; }
    virtual int getEnergyPerLevel() const { return 1; }
    virtual std::string getDropPerWin() const { return "3:1"; }
    virtual int getThreeMatchScore() const { return 60; }
    virtual int getAddSecendChance() const { return 3; }
    virtual int getTheMaxCombo() const { return 10; }
    virtual int getHeartRecoveryCD() const { return 1200; }
    virtual int getHeartMax() const { return 10; }
    virtual int getBugRemoveScore() const { return 10000; }
    virtual int getFiveMatchScore() const { return 200; }
    virtual int getRightAngleMatchScore() const { return 200; }
    virtual int getFourMatchScore() const { return 120; }
    virtual int getFruitDetonateScore() const { return 60; }
    virtual int getMoveToSpecialFruit() const { return 1020; }

private:
    Constant() = default;
};
