#pragma once

#include "game/battle/model/MoveableCell.h"

// A cell that never joins a line and leaves the board only through a bug gate.
class Bug : public MoveableCell {
public:
    static constexpr unsigned kElementId = 1200;

    Bug();
    ~Bug() override;

    virtual bool getIsOnBattleField() const { return _isOnBattleField; }
    virtual void setIsOnBattleField(bool onField) { _isOnBattleField = onField; }

private:
    bool _isOnBattleField = false;
};
