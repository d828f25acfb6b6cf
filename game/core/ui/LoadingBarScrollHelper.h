#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
class PercentProtocol;
} // namespace engine
class LoadingBarScrollHelperrDelegate;

// Slides a progress bar to a new percentage in 25 steps 0.05 s apart.
class LoadingBarScrollHelper : public engine::Ref {
public:
    static constexpr int kSteps = 25;
    static constexpr float kStepDelay = 0.05f;

    // `bar` must be a progress node (a PercentProtocol); null otherwise (with a log line).
    static engine::RefPtr<LoadingBarScrollHelper> create(engine::Node* bar,
                                                         LoadingBarScrollHelperrDelegate* delegate);
    LoadingBarScrollHelper(engine::Node* bar, LoadingBarScrollHelperrDelegate* delegate);

    engine::Node* getLoadingBar() const { return _bar.get(); }
    // Ignored (with a log line) for a node that is not a progress node.
    void setLoadingBar(engine::Node* bar);

    void scrollToPersent(float percent);
    void increase();
    void done();

protected:
    ~LoadingBarScrollHelper() override = default;

private:
    void show(float percent);

    engine::RefPtr<engine::Node> _bar;
    engine::PercentProtocol* _percent = nullptr; // The same object as _bar.
    LoadingBarScrollHelperrDelegate* _delegate;
    float _current = 0.0f;
    float _step = 0.0f;
    int _target = 0;
};
