#pragma once

// Fills the battle's seams that reach the player: item counts, the energy a battle costs, the
// buffs that waive it, and the analytics record of an item used.
class BattlePlayerSeams {
public:
    static void install();
};
