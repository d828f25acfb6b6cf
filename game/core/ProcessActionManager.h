#pragma once

#include "engine/base/RefPtr.h"

#include <functional>
#include <vector>

// Lets a step wait until every animation it started has ended: views list themselves while
// they animate, and the pending continuation runs when the last one is removed. The nodes
// are plain engine objects, so the battle model needs nothing of the scene layer.
class ProcessActionManager : public engine::Ref {
public:
    static engine::RefPtr<ProcessActionManager> create(bool waitForActions);
    explicit ProcessActionManager(bool waitForActions) : _waitForActions(waitForActions) {}

    // Listed nodes are kept alive; a node already listed is not added again.
    void addActionNode(engine::Ref* node);
    void removeActionNode(engine::Ref* node);
    // Replaces any pending continuation. Runs it at once when nothing is listed or this
    // manager does not wait; otherwise when the last listed node is removed. Runs once.
    void waitForStepActionOver(std::function<void()> callback);

    size_t getActionNodeCount() const { return _actionNodes.size(); }
    bool isActionNodeListed(const engine::Ref* node) const;
    bool hasPendingCallback() const { return static_cast<bool>(_pendingCallback); }

private:
    void runPendingCallback();

    std::vector<engine::RefPtr<engine::Ref>> _actionNodes;
    std::function<void()> _pendingCallback;
    bool _waitForActions;
};
