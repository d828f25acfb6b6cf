#pragma once

#include "game/battle/model/MoveableCell.h"

// A fruit of one of six colours; special fruits derive from it. Removing a fruit happens in
// two stages: its removal effect is played (the removed flag is set, a special fruit sets off
// its area) and it is taken out of its grid.
class Fruit : public MoveableCell {
public:
    using FruitColor = int;
    static constexpr FruitColor kColorCount = 6;
    static constexpr FruitColor kMultiColor = 7;
    enum FruitType { kPlain = 0, kLineH = 1, kLineV = 2, kArea = 3, kMultiColorType = 4 };
    static constexpr unsigned kFruitIdBase = 1100;

    // Tens digit: 0 plain, 1 horizontal line, 2 vertical line, 3 area, 4 multi-colour; the
    // units digit is the colour (ignored for the multi-colour fruit). Anything else: none.
    static RefPtr<Fruit> createFruit(unsigned id);

    explicit Fruit(FruitColor colour);
    ~Fruit() override;

    // Plain, not virtual: a fruit's kind and colour are fixed when it is made, and every match
    // analysis asks them of each fruit it looks at.
    int getType() const { return _type; }
    FruitColor getColor() const { return _color; }
    bool isSpecial() const { return _type != kPlain; }
    virtual bool getIsRemoved() const { return _isRemoved; }
    virtual bool getIsAddTime() const { return _isAddTime; }
    virtual void setIsAddTime(bool addTime) { _isAddTime = addTime; }
    virtual void playRemoveEffect();

    void setIsRemoved(bool removed) { _isRemoved = removed; }
    SpecialFruit* asSpecialFruit();
    const SpecialFruit* asSpecialFruit() const;

protected:
    Fruit(unsigned id, FruitColor colour, int type);

private:
    const FruitColor _color;
    const int _type;
    bool _isRemoved = false;
    bool _isAddTime = false;
};

inline Fruit* MoveableCell::asFruit() {
    return _isFruit ? static_cast<Fruit*>(this) : nullptr;
}

inline const Fruit* MoveableCell::asFruit() const {
    return _isFruit ? static_cast<const Fruit*>(this) : nullptr;
}
