/*
 * Supplies the energy shop's gold purchase and its countdown, which is filled once from the
 * player's timer and then follows the timer's change events.
 */
#include "game/ui/BuyHealth.h"

#include "game/core/EventCenter.h"
#include "game/core/Timer.h"
#include "game/economy/BuyEnergyEvent.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerEnergyTimerChangeEvent.h"
#include "game/ui/PanelStage.h"

namespace {

// Whole seconds until the next energy; 0 while the timer stands.
int secondsToNextEnergy() {
    Timer_NS::Timer* timer = Player::getInstance()->getEnergyTimer();
    // A start time of 0 marks a timer that is not running.
    if (!timer || timer->startTime == 0.0) {
        return 0;
    }
    // The cast drops the fraction: 90.8 seconds left reads as 90.
    return static_cast<int>(timer->duration - timer->elapsedTime);
}

} // namespace

void BuyHealth::show(int zOrder, int tag) {
    PanelStage::open(*getInstance(), kLayout, zOrder, tag);
}

bool BuyHealth::letGoldEventHappen() {
    auto event = BuyEnergyEvent::create();
    // The result is read right after this call, so the purchase has to be settled by the time it
    // returns.
    event->happen();
    return event->getIsComsumeSuccess();
}

void BuyHealth::fillChildren() {
    showCountdown(secondsToNextEnergy());
    Event_NS::EventCenter::getInstance()->addObserver<PlayerEnergyTimerChangeEvent>(
        this, &BuyHealth::onTimerChanged);
}

void BuyHealth::showCountdown(int seconds) {
    // 125 seconds gives 2 for "minute" and 5 for "second", each written with two digits.
    PanelStage::setText(child("minute"), PanelStage::twoDigits(seconds / 60));
    PanelStage::setText(child("second"), PanelStage::twoDigits(seconds % 60));
}

void BuyHealth::onTimerChanged(PlayerEnergyTimerChangeEvent* event) {
    showCountdown(event->getRemainderSecond());
}
