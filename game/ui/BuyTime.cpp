/*
 * Opens the one shared time offer through the panel stage.
 */
#include "game/ui/BuyTime.h"

#include "game/ui/PanelStage.h"

void BuyTime::show() {
    PanelStage::open(*getInstance(), kLayout);
}
