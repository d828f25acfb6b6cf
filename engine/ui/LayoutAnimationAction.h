#pragma once

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/LayoutAnimation.h"

#include <functional>
#include <vector>

namespace engine {

class Widget;

// Plays one layout animation on the root it runs on: at its start the track paths are looked
// up from that root; every frame each found widget takes its tracks' values. A looping
// animation starts over at its end and never finishes; otherwise the action ends in the frame
// its duration is reached and then calls its completion. While paused its time stands still.
class LayoutAnimationAction : public Action {
public:
    static RefPtr<LayoutAnimationAction> create(LayoutAnimation* animation,
                                                std::function<void()> completion);
    LayoutAnimationAction(LayoutAnimation* animation, std::function<void()> completion);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return _done; }
    void step(float delta) override;

    void setPaused(bool paused) { _paused = paused; }
    bool isPaused() const { return _paused; }
    LayoutAnimation* getAnimation() const { return _animation.get(); }

private:
    void show(float time);

    RefPtr<LayoutAnimation> _animation;
    std::function<void()> _completion;
    // Parallel to the animation's tracks; null where the path found nothing. The widgets are
    // held so that one taken off the tree mid-animation stays valid; the root is the target.
    std::vector<RefPtr<Widget>> _widgets;
    Widget* _root = nullptr;
    double _elapsed = 0.0;
    bool _paused = false;
    bool _done = false;
};

} // namespace engine
