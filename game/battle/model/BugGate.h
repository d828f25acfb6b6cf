#pragma once

#include "game/battle/model/Gate.h"

// The exit for bugs: a bug that arrives on its grid leaves the board at once.
class BugGate : public Gate {
public:
    explicit BugGate(Grid* grid);
    ~BugGate() override;

    bool isGateSubGridGettable() const override { return true; }
    Grid* getGateSubGrid() const override { return nullptr; }
    void handleAfterGridReset() override;
};
