#pragma once

#include "game/battle/model/Gate.h"

// A portal's exit: its grid is fed from the grid at the entrance position.
class GatewayExit : public Gate {
public:
    explicit GatewayExit(Grid* grid);
    ~GatewayExit() override;

    bool isGateSubGridGettable() const override { return true; }
    Grid* getGateSubGrid() const override;
    void handleAfterGridReset() override {}

    virtual const Vec2& getEnterGridPos() const { return _enterGridPos; }
    virtual void setEnterGridPos(const Vec2& position) { _enterGridPos = position; }

private:
    Vec2 _enterGridPos{-1, -1};
};
