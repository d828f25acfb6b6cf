#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/BattleModelTypes.h"

// Something that sits on a grid and changes how cells come and go: a portal's entrance or
// exit, or the exit for bugs.
class Gate : public engine::Ref {
public:
    // Hundreds digit of the id: 1 portal entrance, 2 portal exit, 3 bug gate, otherwise none.
    static RefPtr<Gate> createGate(Grid* grid, unsigned id);

    ~Gate() override;

    virtual Grid* getGrid() const { return _grid; }
    // Whether the grid below (or diagonally below) may take this grid's cell.
    virtual bool isGateSubGridGettable() const = 0;
    // The grid this gate feeds its grid from, or none.
    virtual Grid* getGateSubGrid() const = 0;
    virtual void handleAfterGridReset() = 0;

protected:
    explicit Gate(Grid* grid) : _grid(grid) {}

private:
    Grid* _grid;
};
