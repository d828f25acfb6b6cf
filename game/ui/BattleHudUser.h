#pragma once

class BattleHud;

// A panel that reaches the battle's HUD and item bar. The composition root hands it the
// screen's own once at start-up; until then (and in a game without the battle screen) the
// panel reaches a HUD that does nothing and gives no pictures.
class BattleHudUser {
public:
    // Not owned; null: the HUD that does nothing.
    void setBattleHud(BattleHud* hud) { _hud = hud; }

protected:
    ~BattleHudUser() = default;
    BattleHud& battleHud() const;

private:
    BattleHud* _hud = nullptr;
};
