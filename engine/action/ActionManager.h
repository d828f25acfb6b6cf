#pragma once

#include "engine/base/RefPtr.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame, from a per-frame update of the Director's
// scheduler that runs before all other callbacks. Actions are held by the manager; targets
// are back-pointers (a node removes its actions when it dies). Actions added while the
// manager steps start with the next frame, so an action of N frames' duration always takes
// N frame deltas. Paused and resumed per target.
class ActionManager {
public:
    static ActionManager* getInstance();
    // The instance if one exists; never creates one (for destructors and clean-up paths).
    static ActionManager* getInstanceIfAny();
    static void destroyInstance();

    // Starts the action on the target; `paused` applies when the target has no actions yet.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float delta);

private:
    struct Entry {
        RefPtr<Action> action;
        bool removed = false;
        bool fresh = false;
    };
    struct Element {
        Node* target = nullptr;
        std::vector<Entry> actions;
        bool paused = false;
    };

    ActionManager();
    ~ActionManager();
    void stepElement(Element& element, float delta);
    void markRemoved(Element& element, size_t index);
    void compact();

    std::unordered_map<const Node*, std::unique_ptr<Element>> _targets;
    // Targets in the order they first got an action, so stepping order is stable.
    std::vector<const Node*> _order;
    bool _updating = false;
};

} // namespace engine
