#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Node;

// Something that changes a node over frames. The ActionManager steps it with each frame's
// delta until it is done; eases and composites drive their inner actions through update(t)
// with the progress t from 0 to 1 (eases may go beyond either end).
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    virtual void step(float delta);
    virtual void update(float progress);

    // Back-pointers: the target owns nothing of the action and the action nothing of it.
    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    ~Action() override = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration > 0.0f ? duration : 0.0f; }

    // Frame deltas add up with rounding errors; a duration counts as reached within this
    // margin, far below one frame, so that 30 frames of 1/60 s end a 0.5 s action exactly.
    static constexpr float kTimeEpsilon = 1e-4f;

protected:
    float _duration = 0.0f;
};

// An action that lasts its duration.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return _done; }
    void step(float delta) override;
    // The time run since the start (may pass the duration in the last frame).
    float getElapsed() const { return static_cast<float>(_elapsed); }

protected:
    void initWithDuration(float duration) { setDuration(duration); }
    float progressAt(double elapsed) const;

    double _elapsed = 0.0;
    bool _done = false;
};

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return _done; }
    void step(float delta) override;
    void update(float progress) override;

protected:
    // What the action does; runs once per start.
    virtual void execute() = 0;

    bool _done = false;
    bool _executed = false;
};

} // namespace engine
