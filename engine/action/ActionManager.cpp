/*
 * Keeps a list of actions per target and steps them from one scheduler callback. Adding appends an
 * entry and starts the action; removing only flags the entry and stops the action. Flagged entries
 * are erased by compact, which waits while _updating is set, so indices stay valid when actions
 * add or remove others in mid-step. _targets holds the entries and _order the stepping order, and
 * both must name the same targets.
 */
#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/base/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {
ActionManager* s_manager = nullptr;
} // namespace

ActionManager* ActionManager::getInstance() {
    if (!s_manager) {
        s_manager = new ActionManager;
        // The Director tears the manager down through this hook, registered once for each instance
        // created.
        Director::getInstance()->addShutdownHook([] { ActionManager::destroyInstance(); });
    }
    return s_manager;
}

ActionManager* ActionManager::getInstanceIfAny() {
    return s_manager;
}

// The pointer is cleared before the delete, so code reached from the destructor gets null from
// getInstanceIfAny rather than a half-destroyed manager.
void ActionManager::destroyInstance() {
    ActionManager* manager = s_manager;
    s_manager = nullptr;
    delete manager;
}

ActionManager::ActionManager() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, Scheduler::PRIORITY_SYSTEM, false,
                                                            [this](float delta) { update(delta); });
}

ActionManager::~ActionManager() {
    // Stop first, so that no action reaches a target during the destruction of the others.
    for (auto& [target, element] : _targets) {
        for (auto& entry : element->actions) {
            entry.removed = true;
        }
    }
    _targets.clear();
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    auto& slot = _targets[target];
    if (!slot) {
        slot = std::make_unique<Element>();
        slot->target = target;
        slot->paused = paused;
        _order.push_back(target);
    } else if (std::all_of(slot->actions.begin(), slot->actions.end(),
                           [](const Entry& e) { return e.removed; })) {
        // Only leftovers of an earlier node at the same address: start afresh.
        slot->paused = paused;
    }
    // An entry added during an update is fresh and sits out the rest of that update. It is stored
    // before startWithTarget runs, so the action is already held and can be found by then.
    slot->actions.push_back(Entry{RefPtr<Action>(action), false, _updating});
    action->startWithTarget(target);
}

// The flag goes up before stop(), so a nested removal of the same entry returns at once. The local
// reference keeps the action alive through stop() and compact(). Outside an update, compact() may
// free the element itself, so callers must not touch it after this returns.
void ActionManager::markRemoved(Element& element, size_t index) {
    Entry& entry = element.actions[index];
    if (entry.removed) {
        return;
    }
    entry.removed = true;
    RefPtr<Action> action = entry.action;
    action->stop();
    if (!_updating) {
        compact();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    for (auto& [target, element] : _targets) {
        for (size_t i = 0; i < element->actions.size(); ++i) {
            if (element->actions[i].action == action && !element->actions[i].removed) {
                markRemoved(*element, i);
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    auto found = _targets.find(target);
    if (found == _targets.end()) {
        return;
    }
    Element& element = *found->second;
    for (size_t i = 0; i < element.actions.size(); ++i) {
        if (!element.actions[i].removed && element.actions[i].action->getTag() == tag) {
            markRemoved(element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    auto found = _targets.find(target);
    if (found == _targets.end()) {
        return;
    }
    Element& element = *found->second;
    // The earlier value is restored rather than false, because this may be called from within an
    // update, whose loops still depend on nothing being erased.
    bool wasUpdating = _updating;
    _updating = true; // Defers compaction while stop() callbacks run.
    for (size_t i = 0; i < element.actions.size(); ++i) {
        markRemoved(element, i);
    }
    _updating = wasUpdating;
    if (!_updating) {
        compact();
    }
}

void ActionManager::removeAllActions() {
    // Works on a copy, since each removal can compact and so erase targets from _order.
    std::vector<const Node*> targets = _order;
    for (const Node* target : targets) {
        removeAllActionsFromTarget(target);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto found = _targets.find(target);
    if (found == _targets.end()) {
        return nullptr;
    }
    for (const auto& entry : found->second->actions) {
        if (!entry.removed && entry.action->getTag() == tag) {
            return entry.action.get();
        }
    }
    return nullptr;
}

// Counts paused and fresh entries too; only those flagged as removed are left out.
size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto found = _targets.find(target);
    if (found == _targets.end()) {
        return 0;
    }
    const auto& actions = found->second->actions;
    return static_cast<size_t>(
        std::count_if(actions.begin(), actions.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::pauseTarget(const Node* target) {
    if (auto found = _targets.find(target); found != _targets.end()) {
        found->second->paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    if (auto found = _targets.find(target); found != _targets.end()) {
        found->second->paused = false;
    }
}

// A target without an element counts as not paused.
bool ActionManager::isTargetPaused(const Node* target) const {
    auto found = _targets.find(target);
    return found != _targets.end() && found->second->paused;
}

void ActionManager::stepElement(Element& element, float delta) {
    bool due = std::any_of(element.actions.begin(), element.actions.end(),
                           [](const Entry& e) { return !e.removed && !e.fresh; });
    if (!due || element.paused) {
        // Also the case of a target that died earlier in this update: never touch it.
        return;
    }
    // The target stays alive while its actions run, even if one of them removes it.
    RefPtr<Node> guard(element.target);
    // Loops by index and reads the size anew each time, because a step may append entries and
    // reallocate the vector. Appended ones are fresh and get skipped. The pause flag is checked
    // per entry, so an action that pauses its own target holds back the ones after it in the same
    // frame.
    for (size_t i = 0; i < element.actions.size(); ++i) {
        Entry& entry = element.actions[i];
        if (entry.removed || entry.fresh || element.paused) {
            continue;
        }
        // Holds the action through step() and stop(), even if the vector moves or its entry is
        // flagged meanwhile.
        RefPtr<Action> action = entry.action;
        action->step(delta);
        // step() may have added actions (the vector moved) or removed this one.
        Entry& after = element.actions[i];
        // An action removed during its own step has already been stopped by markRemoved, so it is
        // not stopped a second time.
        if (!after.removed && action->isDone()) {
            after.removed = true;
            action->stop();
        }
    }
}

void ActionManager::update(float delta) {
    _updating = true;
    // Iterates over a copy because addAction may append to _order during a step. A target added
    // this way is first stepped in the next update.
    std::vector<const Node*> order = _order;
    for (const Node* target : order) {
        auto found = _targets.find(target);
        if (found != _targets.end()) {
            Element* element = found->second.get();
            stepElement(*element, delta);
        }
    }
    // Clears the marks only after every target has been stepped; doing it per target would let an
    // action added to a later target run in this same frame.
    for (auto& [target, element] : _targets) {
        for (auto& entry : element->actions) {
            entry.fresh = false;
        }
    }
    _updating = false;
    compact();
}

// Must not run while entries are being stepped, as it shifts indices and frees elements. A target
// whose last entry goes loses its element, and its paused flag with it.
void ActionManager::compact() {
    for (auto it = _targets.begin(); it != _targets.end();) {
        auto& actions = it->second->actions;
        std::erase_if(actions, [](const Entry& e) { return e.removed; });
        if (actions.empty()) {
            // Comes before the map erase, which destroys the key that it->first refers to.
            std::erase(_order, it->first);
            it = _targets.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
