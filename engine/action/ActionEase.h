/*
 * Declares an interval action that owns another one and drives it through an easing curve. The
 * named factories pick a curve and go through the general create, which yields null for a null
 * action. The parameter means a rate or a period depending on the curve, and some curves ignore
 * it.
 */
#pragma once

#include "engine/action/Action.h"
#include "engine/action/Easing.h"

namespace engine {

// Runs an action along an easing curve.
class ActionEase : public ActionInterval {
public:
    static RefPtr<ActionEase> create(ActionInterval* action, EaseType type, float param = 0.0f);
    // The common ones by name.
    static RefPtr<ActionEase> easeIn(ActionInterval* action, float rate);
    static RefPtr<ActionEase> easeOut(ActionInterval* action, float rate);
    static RefPtr<ActionEase> easeInOut(ActionInterval* action, float rate);
    static RefPtr<ActionEase> backOut(ActionInterval* action);
    static RefPtr<ActionEase> elasticOut(ActionInterval* action, float period = 0.3f);
    ActionEase(ActionInterval* action, EaseType type, float param);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    ActionInterval* getInnerAction() const { return _inner.get(); }

private:
    RefPtr<ActionInterval> _inner;
    EaseType _type;
    float _param;
};

} // namespace engine
