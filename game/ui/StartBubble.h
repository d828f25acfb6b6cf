#pragma once

#include "game/ui/Bubble.h"

// The bubble that starts the game: it breaks only once the data has loaded.
class StartBubble : public Bubble {
public:
    static constexpr const char* kPicture = "publish/ui/pic_StartBubble.png";

    static engine::RefPtr<StartBubble> create();

    bool canBreak() const override { return _ready; }
    void setReady(bool ready) { _ready = ready; }

protected:
    ~StartBubble() override = default;

private:
    bool _ready = false;
};
