#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

// A bubble on the cover that floats up and down and breaks when tapped: a pop sound, a burst
// of spray, and it is gone.
class Bubble : public engine::Sprite {
public:
    static constexpr const char* kPicture = "effects/bubble.png";
    static constexpr const char* kBreakSound = "718_bubble.mp3";
    static constexpr const char* kBreakParticle = "effects/bubbleBreak.plist";

    static engine::RefPtr<Bubble> create(const std::string& picture = kPicture);

    // Whether a tap may break it now (the start bubble waits for the data).
    virtual bool canBreak() const { return true; }
    void breakBubble();
    bool isBroken() const { return _broken; }
    void setOnBroken(std::function<void()> onBroken) { _onBroken = std::move(onBroken); }

    void onEnter() override;
    void onExit() override;

protected:
    ~Bubble() override = default;

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
    std::function<void()> _onBroken;
    bool _broken = false;
};
