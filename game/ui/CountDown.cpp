/*
 * Hands the banner and its follow-up to the shared eject-animation layer.
 */
#include "game/ui/CountDown.h"

#include "game/battle/view/EjectAnimationLayer.h"

void CountDown::play(std::function<void()> then) {
    EjectAnimationLayer::getInstance()->playEjectAnimation(kLayout, kAnimation, std::move(then));
}
