#pragma once

#include "game/battle/model/Gate.h"

// A portal's entrance: it keeps its cells for the portal's exit.
class GatewayEnter : public Gate {
public:
    explicit GatewayEnter(Grid* grid);
    ~GatewayEnter() override;

    bool isGateSubGridGettable() const override { return false; }
    Grid* getGateSubGrid() const override { return nullptr; }
    void handleAfterGridReset() override {}
};
