/*
 * Holds a reference to each listed node and runs one stored continuation once the list is empty.
 * Adding only changes the list, while removal and waiting both end in runPendingCallback(), so a
 * continuation set before or after the last removal runs the same way.
 */
#include "game/core/ProcessActionManager.h"

#include <algorithm>

engine::RefPtr<ProcessActionManager> ProcessActionManager::create(bool waitForActions) {
    return engine::makeAutoreleased<ProcessActionManager>(waitForActions);
}

bool ProcessActionManager::isActionNodeListed(const engine::Ref* node) const {
    return std::any_of(_actionNodes.begin(), _actionNodes.end(),
                       [node](const auto& listed) { return listed.get() == node; });
}

void ProcessActionManager::addActionNode(engine::Ref* node) {
    if (node && !isActionNodeListed(node)) {
        _actionNodes.emplace_back(node);
    }
}

void ProcessActionManager::removeActionNode(engine::Ref* node) {
    // Releasing the node or running the continuation may drop the last outside reference to this
    // manager, whose members are still read below.
    engine::RefPtr<ProcessActionManager> keepAlive(this);
    auto it = std::find_if(_actionNodes.begin(), _actionNodes.end(),
                           [node](const auto& listed) { return listed.get() == node; });
    if (it != _actionNodes.end()) {
        // Out of the list before it is released: its destructor may call back in here.
        engine::RefPtr<engine::Ref> held = std::move(*it);
        _actionNodes.erase(it);
        held.reset();
    }
    // With A and B listed, removing A runs nothing; removing B empties the list and runs the
    // continuation.
    if (_actionNodes.empty()) {
        runPendingCallback();
    }
}

void ProcessActionManager::waitForStepActionOver(std::function<void()> callback) {
    _pendingCallback = std::move(callback);
    if (_actionNodes.empty() || !_waitForActions) {
        engine::RefPtr<ProcessActionManager> keepAlive(this);
        runPendingCallback();
    }
}

void ProcessActionManager::runPendingCallback() {
    // Emptied before the call, so the continuation may set the next one.
    std::function<void()> callback = std::exchange(_pendingCallback, nullptr);
    if (callback) {
        callback();
    }
}
