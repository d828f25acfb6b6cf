/*
 * Keeps a list of input listeners and carries touches, keys and wheel turns to them, either at
 * once or from a queue that dispatchPendingInput empties. Each delivery asks orderedListeners for
 * a freshly sorted copy of the list and checks canDeliver just before calling a handler, because
 * an earlier handler may have changed the scene or the listeners. Touches carry state between
 * calls: touchBegan records who claimed a touch, and touchFollowUp sends later phases to those
 * claimers without sorting again. A count of running deliveries holds back the clean-up of removed
 * listeners until the outermost one ends.
 */
#include "engine/scene/EventDispatcher.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/EventListenerScrollWheel.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Touch.h"

#include <algorithm>

namespace engine {

namespace {
EventDispatcher* s_dispatcher = nullptr;

// Numbers every node of the tree in drawing order; hidden subtrees get none.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // Returning before the children are visited is what leaves a whole hidden branch out of the
    // map, and orderedListeners drops listeners whose node is not in it.
    if (!node->isVisible()) {
        return;
    }
    // The split below needs the children in z order: the first loop stops at the first child that
    // is not negative.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i].get(), order, next);
    }
    // The node is numbered between its negative children and the rest. With children at z -1 and
    // 0, the child at -1 gets 0, the node 1 and the child at 0 gets 2.
    order[node] = next++;
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i].get(), order, next);
    }
}
} // namespace

EventDispatcher* EventDispatcher::getInstance() {
    if (!s_dispatcher) {
        s_dispatcher = new EventDispatcher;
        Director::getInstance()->addShutdownHook([] { EventDispatcher::destroyInstance(); });
    }
    return s_dispatcher;
}

EventDispatcher* EventDispatcher::getInstanceIfAny() {
    return s_dispatcher;
}

void EventDispatcher::destroyInstance() {
    // The shared pointer is cleared before the delete, so code that runs during destruction and
    // calls getInstanceIfAny gets null, not a half-destroyed object.
    EventDispatcher* dispatcher = s_dispatcher;
    s_dispatcher = nullptr;
    delete dispatcher;
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // Listeners can outlive the dispatcher through other references; clearing the flag lets them
    // be registered again with a later one.
    for (auto& listener : _listeners) {
        listener->_registered = false;
    }
}

void EventDispatcher::addListener(EventListener* listener) {
    // Callers have already refused registered listeners and set the node and priority. The arrival
    // number grows with each registration and settles ties in orderedListeners.
    listener->_registered = true;
    listener->_arrival = ++_nextArrival;
    _listeners.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->_registered) {
        ORCHARD_LOGW("input", "a listener needs a node and may be registered once");
        return;
    }
    // The node is held as a plain pointer that canDeliver reads through, so its listeners have to
    // be removed before it is destroyed.
    listener->_node = node;
    listener->_fixedPriority = 0;
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->_registered) {
        ORCHARD_LOGW("input", "a listener may be registered once");
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    addListener(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->_registered) {
        return;
    }
    // Clearing the flag takes effect at once, even for a delivery under way, since canDeliver
    // tests it. A listener removed while it holds a touch hears neither the end nor a cancel
    // unless it is registered again.
    listener->_registered = false;
    compact();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    bool any = false;
    for (auto& listener : _listeners) {
        if (listener->_node == node && listener->_registered) {
            listener->_registered = false;
            any = true;
        }
    }
    if (any) {
        compact();
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& listener : _listeners) {
        listener->_registered = false;
    }
    compact();
}

size_t EventDispatcher::getListenerCount() const {
    // Counts flags instead of taking the list's size, because listeners removed during a delivery
    // stay in the list until compact can run.
    return static_cast<size_t>(std::count_if(_listeners.begin(), _listeners.end(),
                                             [](const auto& l) { return l->_registered; }));
}

void EventDispatcher::compact() {
    // During a delivery the removed entries stay, merely unflagged; the dispatch call that brings
    // the count back to 0 then erases them.
    if (_dispatching > 0) {
        return;
    }
    std::erase_if(_listeners, [](const RefPtr<EventListener>& l) { return !l->_registered; });
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners() const {
    std::unordered_map<const Node*, int> drawOrder;
    SceneManager* scenes = SceneManager::getInstanceIfAny();
    // With no running scene the map stays empty, so only fixed-priority listeners are returned.
    if (Node* root = scenes ? scenes->getRunningScene() : nullptr) {
        int next = 0;
        numberInDrawOrder(root, drawOrder, next);
    }
    struct Ranked {
        int group; // 0 fixed up to 0, 1 scene graph, 2 fixed above 0.
        int key;
        unsigned arrival;
        RefPtr<EventListener> listener;
    };
    std::vector<Ranked> ranked;
    for (const auto& l : _listeners) {
        if (!l->_registered) {
            continue;
        }
        if (!l->_node) {
            ranked.push_back({l->_fixedPriority <= 0 ? 0 : 2, l->_fixedPriority, l->_arrival, l});
        } else if (auto found = drawOrder.find(l->_node); found != drawOrder.end()) {
            // The draw number is negated so that an ascending sort puts the last drawn node first.
            // Fixed priorities -5 and 3 with nodes numbered 0 and 7 come out as -5, node 7, node
            // 0, 3.
            ranked.push_back({1, -found->second, l->_arrival, l});
        }
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.group != b.group) {
            return a.group < b.group;
        }
        if (a.key != b.key) {
            return a.key < b.key;
        }
        // std::sort does not keep equal elements in order, so the arrival number makes the earlier
        // registration go first.
        return a.arrival < b.arrival;
    });
    std::vector<RefPtr<EventListener>> result;
    result.reserve(ranked.size());
    for (auto& r : ranked) {
        result.push_back(std::move(r.listener));
    }
    return result;
}

bool EventDispatcher::canDeliver(const EventListener& listener) const {
    if (!listener._registered || !listener._enabled) {
        return false;
    }
    return !listener._node || (listener._node->isRunning() && !listener._node->isPaused());
}

void EventDispatcher::touchBegan(int id, const Vec2& location) {
    // A second begin for an id still in progress first cancels the old touch at its last location,
    // so its claimers get an ending before the id is used again.
    if (_touches.count(id)) {
        touchFollowUp(TouchPhase::Cancelled, id, _touches[id].touch->getLocation());
    }
    ActiveTouch active{makeRef<Touch>(id, location), {}};
    for (auto& listener : orderedListeners()) {
        auto touchListener = dynamic_pointer_cast<EventListenerTouchOneByOne>(listener);
        if (!touchListener || !canDeliver(*touchListener) || !touchListener->onTouchBegan) {
            continue;
        }
        // The node stays alive through its own handler.
        RefPtr<Node> guard(touchListener->_node);
        // The handler is copied before the call so that it may replace or clear onTouchBegan on
        // its own listener without destroying the function being run.
        auto began = touchListener->onTouchBegan;
        if (began(active.touch.get())) {
            active.claimers.push_back(touchListener);
            if (touchListener->isSwallowTouches()) {
                break;
            }
        }
    }
    // A touch nobody claimed is not stored, so its later moves and end find no entry and
    // touchFollowUp returns at once.
    if (!active.claimers.empty()) {
        _touches[id] = std::move(active);
    }
}

void EventDispatcher::touchFollowUp(TouchPhase phase, int id, const Vec2& location) {
    auto found = _touches.find(id);
    if (found == _touches.end()) {
        return;
    }
    // Works on a copy because a handler may start another dispatch that erases the map entry. The
    // copy shares the same Touch object, so the new location also shows in the stored entry.
    ActiveTouch active = found->second;
    // An ended or cancelled touch leaves the map before its handlers run, so a handler that calls
    // cancelAllTouches does not end it a second time.
    if (phase != TouchPhase::Moved) {
        _touches.erase(found);
    }
    active.touch->moveTo(location);
    for (auto& listener : active.claimers) {
        if (!canDeliver(*listener)) {
            continue;
        }
        RefPtr<Node> guard(listener->_node);
        std::function<void(Touch*)> handler = phase == TouchPhase::Moved ? listener->onTouchMoved
                                              : phase == TouchPhase::Ended
                                                  ? listener->onTouchEnded
                                                  : listener->onTouchCancelled;
        if (handler) {
            handler(active.touch.get());
        }
    }
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& location) {
    // A count, not a flag, since handlers may dispatch again: a nested call goes from 1 to 2 and
    // back to 1, and its compact does nothing.
    ++_dispatching;
    if (phase == TouchPhase::Began) {
        touchBegan(id, location);
    } else {
        touchFollowUp(phase, id, location);
    }
    --_dispatching;
    compact();
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    ++_dispatching;
    // Keys are not claimed: press and release are each ordered afresh, so a listener enabled in
    // between hears the release alone.
    for (auto& listener : orderedListeners()) {
        auto keyListener = dynamic_pointer_cast<EventListenerKeyboard>(listener);
        if (!keyListener || !canDeliver(*keyListener)) {
            continue;
        }
        RefPtr<Node> guard(keyListener->_node);
        auto handler = pressed ? keyListener->onKeyPressed : keyListener->onKeyReleased;
        if (handler) {
            handler(key);
        }
    }
    --_dispatching;
    compact();
}

bool EventDispatcher::dispatchScrollWheel(const Vec2& location, float amount) {
    ++_dispatching;
    bool taken = false;
    for (auto& listener : orderedListeners()) {
        auto wheelListener = dynamic_pointer_cast<EventListenerScrollWheel>(listener);
        if (!wheelListener || !canDeliver(*wheelListener) || !wheelListener->onScroll) {
            continue;
        }
        RefPtr<Node> guard(wheelListener->_node);
        auto handler = wheelListener->onScroll;
        if (handler(location, amount)) {
            taken = true;
            // Leaves the loop instead of the method, so that the count is still lowered and
            // compact still runs.
            break;
        }
    }
    --_dispatching;
    compact();
    return taken;
}

void EventDispatcher::queueTouch(TouchPhase phase, int id, const Vec2& location) {
    // All three kinds share one queue, which keeps their relative order; the fields a kind does
    // not use get filler values.
    _pending.push_back({Input::Kind::Touch, phase, id, location, KeyCode::NONE, false, 0.0f});
}

void EventDispatcher::queueKey(KeyCode key, bool pressed) {
    _pending.push_back({Input::Kind::Key, TouchPhase::Began, 0, Vec2(), key, pressed, 0.0f});
}

void EventDispatcher::queueScrollWheel(const Vec2& location, float amount) {
    _pending.push_back(
        {Input::Kind::ScrollWheel, TouchPhase::Began, 0, location, KeyCode::NONE, false, amount});
}

void EventDispatcher::dispatchPendingInput() {
    std::vector<Input> pending;
    // The swap leaves _pending empty, so input queued by a handler waits for the next call and
    // does not grow the vector being walked.
    pending.swap(_pending);
    for (const Input& input : pending) {
        switch (input.kind) {
        case Input::Kind::Key:
            dispatchKey(input.key, input.pressed);
            break;
        case Input::Kind::ScrollWheel:
            dispatchScrollWheel(input.location, input.amount);
            break;
        case Input::Kind::Touch:
            dispatchTouch(input.phase, input.id, input.location);
            break;
        }
    }
}

void EventDispatcher::cancelAllTouches() {
    // The ids are copied first because each cancel erases from _touches.
    std::vector<int> ids;
    for (const auto& [id, active] : _touches) {
        ids.push_back(id);
    }
    for (int id : ids) {
        // Looked up again because a handler run for an earlier id may already have ended this
        // touch.
        if (auto found = _touches.find(id); found != _touches.end()) {
            dispatchTouch(TouchPhase::Cancelled, id, found->second.touch->getLocation());
        }
    }
}

} // namespace engine
