#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// The panels a battle opens when it cannot go on by itself: the second-chance offers when the
// moves or the time have run out, and the notice of a board without moves. The battle UI
// layer calls only this class.
//
// To supply the panels, derive from this class and hand one instance to the battle scene
// (BattleScene::createScene(panels)); the scene passes it on to its UI layer and the item bar.
// popBuyMove() / popBuyTime() open "ReliveMove.json" /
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
    // The default described above, for a battle that was handed no panels (headless runs,
    // tests, benches). It is shared and lives to the program's end.
    static BattlePanels* fallback();
    // `panels`, or the fallback when null.
    static BattlePanels* orFallback(BattlePanels* panels) { return panels ? panels : fallback(); }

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
