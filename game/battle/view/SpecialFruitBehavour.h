#pragma once

#include "game/battle/view/FruitBehavour.h"

class SpecialFruit;

// The view of a special fruit: the fruit's figure with an overlay ("bubble") and, for some
// kinds, particle auras from the effects. Its removal is silent: no juice, no sound.
class SpecialFruitBehavour : public FruitBehavour {
public:
    // The kind's view (line, area, multi-colour), or null for another kind.
    static engine::RefPtr<SpecialFruitBehavour> create(SpecialFruit* special);
    explicit SpecialFruitBehavour(SpecialFruit* special);

    SpecialFruit* getSpecialFruit() const;
    void runRemoveAction() override;
    engine::Armature* getOverlay() const { return _overlay.get(); }

protected:
    // The overlay's movement played with the fruit's "match", or "" for none.
    virtual std::string overlayMatchMovement() const { return ""; }
    void addOverlay(const std::string& movement);
    void addAura(const std::string& particleFile, int z);

    engine::RefPtr<engine::Armature> _overlay;
};

class SpecialFruitBehavourLine : public SpecialFruitBehavour {
public:
    using SpecialFruitBehavour::SpecialFruitBehavour;
    void initCellSprite() override;

protected:
    std::string overlayMatchMovement() const override;
    bool isHorizontal() const;
};

class SpecialFruitBehavourArea : public SpecialFruitBehavour {
public:
    using SpecialFruitBehavour::SpecialFruitBehavour;
    void initCellSprite() override;

protected:
    std::string overlayMatchMovement() const override { return "area_match"; }
};

class SpecialFruitBehavourMultiColor : public SpecialFruitBehavour {
public:
    using SpecialFruitBehavour::SpecialFruitBehavour;
    void initCellSprite() override;
};
