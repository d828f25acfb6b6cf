#pragma once

namespace engine {
class Node;
}
class LabelScrollHelper;

// Told every value a rolling label passes, and when it has arrived.
class LabelScrollHelperDelegate {
public:
    virtual void onExecutePerRound(int value) = 0;
    virtual void onLabelScrollOver(LabelScrollHelper* helper, engine::Node* label) = 0;
    virtual ~LabelScrollHelperDelegate() = default;
};
