#pragma once

#include "game/ui/Bubble.h"

// The bubble that starts the game: it breaks only once the data has loaded. The cover says
// "Tap to start", so a tap anywhere that nothing else takes (the switches do) breaks it too.
class StartBubble : public Bubble {
public:
    // The cover's bubble picture, drawn larger.
    static constexpr float kScale = 2.0f;
    // After every listener bound to a node: a tap that a switch or a bubble took is theirs.
    static constexpr int kAnyTapPriority = 1;

    // With `withPicture` false it is an invisible tap area over a bubble its scene draws.
    static engine::RefPtr<StartBubble> create(bool withPicture = true);

    bool canBreak() const override { return _ready; }
    void setReady(bool ready) { _ready = ready; }

    void onEnter() override;
    void onExit() override;

protected:
    ~StartBubble() override = default;

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> _anyTap;
    bool _ready = false;
};
