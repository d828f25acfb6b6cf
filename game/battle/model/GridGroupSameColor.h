#pragma once

#include "game/battle/model/GridGroup.h"

// Every fruit of one colour: detonated (a multi-colour fruit set off or swapped with a plain
// fruit) or turned into line or area special fruits one after another (swapped with one).
class GridGroupSameColor : public GridGroup {
public:
    enum ConvertionType { kConvertionNone = 0, kConvertionLine = 1, kConvertionArea = 2 };
    // Seconds between two conversions.
    static constexpr float kConvertionInterval = 0.2f;

    static RefPtr<GridGroupSameColor> create(Grid* centerGrid, Grid* anotherGrid, int color,
                                             int convertion);

    GridGroupSameColor(Grid* centerGrid, Grid* anotherGrid, int color, int convertion);
    ~GridGroupSameColor() override;

    void analizeGroupGrids() override;
    void detonateGrids() override;

    int getColor() const { return _color; }
    int getConvertion() const { return _convertion; }

private:
    void setOffGrid(Grid* grid, size_t index);

    const int _color;
    const int _convertion;
    // The multi-colour fruit on the centre grid, kept for the group's lifetime.
    RefPtr<Fruit> _multiColorFruit;
};
