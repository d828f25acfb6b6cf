#pragma once

#include "game/ui/Bubble.h"

// The bubble that starts the game: it breaks only once the data has loaded.
class StartBubble : public Bubble {
public:
    // The cover's bubble picture, drawn larger.
    static constexpr float kScale = 2.0f;

    // With `withPicture` false it is an invisible tap area over a bubble its scene draws.
    static engine::RefPtr<StartBubble> create(bool withPicture = true);

    bool canBreak() const override { return _ready; }
    void setReady(bool ready) { _ready = ready; }

protected:
    ~StartBubble() override = default;

private:
    bool _ready = false;
};
