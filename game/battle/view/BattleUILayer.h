#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "game/core/EventObserver.h"

class BattleNoMoveableCellEvent;
class BattlePanels;
class BattleOverEvent;
class BattleStateChangeEvent;
class Level;

// The battle's panel layer: the HUD, the item bar and the option bar (whose exit opens the
// pause), and the panels the battle needs when no move is possible or the battle is over.
class BattleUILayer : public engine::Layer, public Event_NS::EventObserver {
public:
    static constexpr int kOptionsZOrder = 20;
    static constexpr int kOptionsTag = 20002;

    // `panels` (not owned; null for the fallback) end the battle or sell an item.
    static engine::RefPtr<BattleUILayer> create(BattlePanels* panels = nullptr);
    BattleUILayer();

    Level* getLevel() const { return _level; }
    void setLevel(Level* level) { _level = level; }

    // The HUD's board frame.
    engine::Node* getBoard() const;
    // HUD places in world coordinates.
    engine::Vec2 getLevelLimitBarPosition() const;
    engine::Vec2 getLevelTargetBarPosition(int index) const;
    engine::Vec2 getScoreBarProgressPosition() const;

    void popBuyMove();
    void popBuyTime();

    // The option bar is one panel shared with the map: it is taken while this layer is on the
    // stage, after the map has let it go.
    void onEnter() override;
    void onExit() override;

protected:
    ~BattleUILayer() override;

private:
    void build();
    void onOver(BattleOverEvent* event);
    void onStateChange(BattleStateChangeEvent* event);
    void onNoMoveableCell(BattleNoMoveableCellEvent* event);

    Level* _level = nullptr;         // Not owned: the level manager's.
    BattlePanels* _panels = nullptr; // Never null once built; not owned.
};
