#include "game/ui/BuyMove.h"

#include "game/ui/PanelHost.h"

void BuyMove::show() {
    PanelHost::open(*getInstance(), kLayout);
}
