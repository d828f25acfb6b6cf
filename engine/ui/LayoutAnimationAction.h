#pragma once

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/LayoutAnimation.h"

#include <vector>

namespace engine {

class Widget;

// Plays one layout animation on the root it runs on: at its start the track paths are looked
// up from that root; every frame each found widget takes its tracks' values. While paused it
// stands still (and its time does not run).
class LayoutAnimationAction : public ActionInterval {
public:
    static RefPtr<LayoutAnimationAction> create(LayoutAnimation* animation);
    explicit LayoutAnimationAction(LayoutAnimation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float delta) override;
    void update(float progress) override;

    void setPaused(bool paused) { _paused = paused; }
    bool isPaused() const { return _paused; }
    LayoutAnimation* getAnimation() const { return _animation.get(); }

private:
    RefPtr<LayoutAnimation> _animation;
    // Parallel to the animation's tracks; null where the path found nothing. The widgets are
    // held so that one taken off the tree mid-animation stays valid; the root is the target.
    std::vector<RefPtr<Widget>> _widgets;
    Widget* _root = nullptr;
    bool _paused = false;
};

} // namespace engine
