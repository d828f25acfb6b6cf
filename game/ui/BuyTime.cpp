#include "game/ui/BuyTime.h"

#include "game/ui/PanelHost.h"

void BuyTime::show() {
    PanelHost::open(*getInstance(), kLayout);
}
