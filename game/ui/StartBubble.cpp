#include "game/ui/StartBubble.h"

engine::RefPtr<StartBubble> StartBubble::create(bool withPicture) {
    auto bubble = engine::makeAutoreleased<StartBubble>();
    if (withPicture) {
        bubble->setTexture(Bubble::kPicture);
        bubble->setScale(kScale);
    }
    return bubble;
}
