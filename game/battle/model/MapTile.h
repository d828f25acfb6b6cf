#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/BattleModelTypes.h"

// A place on the board: a fixed position and the battle it belongs to (a back-pointer).
class MapTile : public engine::Ref {
public:
    explicit MapTile(const Vec2& position);
    ~MapTile() override;

    // Plain, not virtual: nothing places a tile differently, and the board's walks ask these of
    // every neighbour they look at.
    const Vec2& getPosition() const { return _position; }
    Battle* getBattle() const { return _battle; }
    void setBattle(Battle* battle) { _battle = battle; }

    int getGridKey() const { return _gridKey; }
    GridPos getGridPos() const {
        return {BoardSize::keyColumn(_gridKey), BoardSize::keyRow(_gridKey)};
    }

    static int getGridKeyByPosition(const Vec2& position);
    static Vec2 getGridPositionByKey(int key);

private:
    const Vec2 _position;
    const int _gridKey;
    Battle* _battle = nullptr;
};
