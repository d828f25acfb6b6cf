#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class LabelProtocol;
class Node;
} // namespace engine
class LabelScrollHelperDelegate;

// Rolls a number label to a new value: 25 steps 0.05 s apart (fewer, by ones, for small
// changes), then the exact value.
class LabelScrollHelper : public engine::Ref {
public:
    static constexpr int kSteps = 25;
    static constexpr float kStepDelay = 0.05f;

    // `label` must be a text node (a LabelProtocol); null otherwise (with a log line). The
    // delegate is not owned and may be null.
    static engine::RefPtr<LabelScrollHelper> create(engine::Node* label,
                                                    LabelScrollHelperDelegate* delegate);
    LabelScrollHelper(engine::Node* label, engine::LabelProtocol* text,
                      LabelScrollHelperDelegate* delegate);

    void scrollToNum(int target);
    void increaseNum();
    void finishChangeCall();

    engine::Node* getLabel() const { return _label.get(); }
    int getCurrentNum() const { return _current; }

protected:
    ~LabelScrollHelper() override = default;

private:
    void show(int value);

    engine::RefPtr<engine::Node> _label;
    engine::LabelProtocol* _text; // The same object as _label.
    LabelScrollHelperDelegate* _delegate;
    int _target = 0;
    int _current = 0;
    int _step = 0;
    int _count = 0;
};
