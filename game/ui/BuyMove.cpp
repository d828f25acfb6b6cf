/*
 * Opens the one shared moves offer through the panel stage.
 */
#include "game/ui/BuyMove.h"

#include "game/ui/PanelStage.h"

void BuyMove::show() {
    PanelStage::open(*getInstance(), kLayout);
}
