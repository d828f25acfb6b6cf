#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// The panels a battle opens when it cannot go on by itself: the second-chance offers when the
// moves or the time have run out, and the notice of a board without moves. The battle UI
// layer calls only this class.
//
// To supply the panels, derive from this class and install one instance at start-up with
// BattlePanels::install(). popBuyMove() / popBuyTime() open "ReliveMove.json" /
// "ReliveTime.json" on the running scene; those panels either let the battle continue (a
// bought second chance, ReliveEvent) or end it with FightProcessOverEvent(false).
// popRearrange() opens "Rearrange.json", which lets BattleRerangeFruitsEvent happen when it
// closes.
//
// The default has no second-chance panels: it writes one log line (the first time) and ends
// the battle as lost, FightProcessOverEvent(false); its dead-board notice is the Rearrange
// panel of the battle screen.
class BattlePanels : public engine::Ref {
public:
    static BattlePanels* getInstance();
    // Null puts the default back.
    static void install(engine::RefPtr<BattlePanels> panels);

    virtual void popBuyMove();
    virtual void popBuyTime();
    virtual void popRearrange();
    // The shop of a battle item the player holds none of ("BuyHand.json", "BuyScoop.json",
    // "BuyPineapple.json" at z-order 10). The default writes one log line and opens nothing.
    virtual void popItemShop(int itemId);

protected:
    ~BattlePanels() override = default;
    void endWithoutSecondChance(const char* panel);
};
