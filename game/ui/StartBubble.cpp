#include "game/ui/StartBubble.h"

engine::RefPtr<StartBubble> StartBubble::create() {
    auto bubble = engine::makeAutoreleased<StartBubble>();
    bubble->setTexture(Bubble::kPicture);
    bubble->setScale(kScale);
    return bubble;
}
