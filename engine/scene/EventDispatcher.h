#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/KeyCode.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace engine {

class EventListener;
class TeachGate;
class EventListenerTouchOneByOne;
class Node;
class Touch;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Delivers touches and keys to listeners in this order: fixed priorities up to 0 (lower
// first), then listeners bound to nodes, the front-most node first (reverse drawing order of
// the running scene, hidden subtrees left out), then fixed priorities above 0. Delivery walks
// a snapshot; a listener removed during delivery is skipped. The desktop shell queues its
// input, which goes out at the start of the next frame (the Director's input step).
class EventDispatcher {
public:
    static EventDispatcher* getInstance();
    static EventDispatcher* getInstanceIfAny();
    static void destroyInstance();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    size_t getListenerCount() const;

    // Immediate delivery.
    void dispatchTouch(TouchPhase phase, int id, const Vec2& location);
    void dispatchKey(KeyCode key, bool pressed);
    // True when a listener took the turn (see EventListenerScrollWheel).
    bool dispatchScrollWheel(const Vec2& location, float amount);
    // Delivery at the next dispatchPendingInput (the next frame).
    void queueTouch(TouchPhase phase, int id, const Vec2& location);
    void queueKey(KeyCode key, bool pressed);
    void queueScrollWheel(const Vec2& location, float amount);
    void dispatchPendingInput();
    // Ends every touch in progress with a cancel (the window lost focus, a scene changed).
    void cancelAllTouches();

    // What the widgets ask before they deliver a click (not owned; null lets every click
    // through). Whoever hands a gate in takes it back before it goes away.
    void setTeachGate(TeachGate* gate) { _teachGate = gate; }
    TeachGate* getTeachGate() const { return _teachGate; }

private:
    struct Input {
        enum class Kind { Touch, Key, ScrollWheel } kind;
        TouchPhase phase;
        int id;
        Vec2 location;
        KeyCode key;
        bool pressed;
        float amount;
    };
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
    };

    EventDispatcher();
    ~EventDispatcher();
    void addListener(EventListener* listener);
    std::vector<RefPtr<EventListener>> orderedListeners() const;
    bool canDeliver(const EventListener& listener) const;
    void touchBegan(int id, const Vec2& location);
    void touchFollowUp(TouchPhase phase, int id, const Vec2& location);
    void compact();

    std::vector<RefPtr<EventListener>> _listeners;
    std::map<int, ActiveTouch> _touches;
    std::vector<Input> _pending;
    unsigned _nextArrival = 0;
    int _dispatching = 0;
    TeachGate* _teachGate = nullptr;
};

} // namespace engine
