#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A registration with the EventDispatcher: bound to a node's drawing order or to a fixed
// priority. Disabled listeners are skipped; a listener bound to a node is skipped while the
// node is off stage or paused.
class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isRegistered() const { return _registered; }
    // The node whose drawing order the listener follows (back-pointer), or null.
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

protected:
    ~EventListener() override = default;

private:
    friend class EventDispatcher;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned _arrival = 0;
    bool _enabled = true;
    bool _registered = false;
};

} // namespace engine
