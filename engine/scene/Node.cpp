/*
 * Keeps a tree of nodes and carries placement, colour, running state and drawing through it. A
 * parent owns its children by reference, while a child only points back. Setters mark the cached
 * transform or child order dirty, and the work is done when next needed. Entering and leaving the
 * stage passes down the tree and resumes or holds each node's callbacks and actions, which live in
 * the scheduler and action manager with the node as target. Drawing starts at visit, which
 * combines transforms and display state on the way down.
 */
#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Touch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr const char* kTag = "scene";
// One counter serves all nodes. It breaks ties between siblings of equal z, which std::sort alone
// would leave in no fixed order.
uint32_t s_nextArrival = 0;

// Treats 255 as 1.0 and rounds to the nearest value: 10 and 100 give (1000 + 127) / 255 = 4, where
// plain division would give 3. Multiplying by 255 returns the other value unchanged.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((unsigned(a) * unsigned(b) + 127) / 255);
}

Color3B multiply(const Color3B& a, const Color3B& b) {
    return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)};
}
} // namespace

RefPtr<Node> Node::create() {
    return makeAutoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
    // Children that are still referenced elsewhere outlive this node, so their back-pointers must
    // not keep its address.
    for (auto& child : _children) {
        child->_parent = nullptr;
    }
    if (ActionManager* actions = ActionManager::getInstanceIfAny()) {
        actions->removeAllActionsFromTarget(this);
    }
    if (EventDispatcher* dispatcher = EventDispatcher::getInstanceIfAny()) {
        dispatcher->removeEventListenersForTarget(this);
    }
    // The flag is set by the first schedule call and never cleared, so a node that never scheduled
    // anything does not reach for the Director here.
    if (_everScheduled) {
        scheduler()->unscheduleAllForTarget(this);
    }
}

Scheduler* Node::scheduler() const {
    return Director::getInstance()->getScheduler();
}

// ---- Children ----

void Node::addChild(Node* child) {
    if (child) {
        insertChild(child, child->_localZOrder, child->_tag, child->_name);
    }
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) {
        insertChild(child, localZOrder, child->_tag, child->_name);
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) {
        insertChild(child, localZOrder, tag, child->_name);
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) {
        insertChild(child, localZOrder, child->_tag, name);
    }
}

// The addChild overloads end here, with the values they were not given taken from the child
// itself. A refused child is left unchanged.
void Node::insertChild(Node* child, int localZOrder, int tag, const std::string& name) {
    if (child->_parent) {
        ORCHARD_LOGW(kTag, "a node that already has a parent cannot be added again");
        return;
    }
    // The walk starts at this node, so adding a node to itself is refused as well. A cycle would
    // make the reference counts keep each other alive and the upward walks endless.
    for (const Node* up = this; up; up = up->_parent) {
        if (up == child) {
            ORCHARD_LOGW(kTag, "a node cannot become its own descendant");
            return;
        }
    }
    child->_parent = this;
    child->_localZOrder = localZOrder;
    child->_tag = tag;
    child->_name = name;
    child->_orderOfArrival = ++s_nextArrival;
    _children.emplace_back(child);
    _reorderChildDirty = true;
    // Comes last, so that the child's onEnter already finds its parent and its place in the list.
    // If this node is off stage, its own onEnter will bring the child in.
    if (_running) {
        child->onEnter();
    }
}

Node* Node::getChildByTag(int tag) const {
    // With duplicate tags the first in list order wins, and sortAllChildren can change that order.
    for (const auto& child : _children) {
        if (child->_tag == tag) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

void Node::detachChild(size_t index, bool cleanup) {
    // This reference keeps the child alive through the callbacks and the erase, even when the list
    // held the last one.
    RefPtr<Node> child = _children[index];
    if (_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit may have changed the list; find the child again.
    auto at = std::find(_children.begin(), _children.end(), child);
    if (at != _children.end()) {
        _children.erase(at);
    }
    // Cleared only now, so onExit and cleanup can still reach the parent.
    child->_parent = nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_children[i] == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The size is read afresh each round because onExit may add or remove siblings; children added
    // meanwhile are removed too.
    while (!_children.empty()) {
        detachChild(_children.size() - 1, cleanup);
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) {
        // The parent may hold the last reference; this one keeps the node alive until the call
        // returns.
        RefPtr<Node> self(this);
        _parent->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) {
        return;
    }
    child->_localZOrder = localZOrder;
    // A fresh arrival number puts the child in front of siblings with the same z, even if its z
    // did not change.
    child->_orderOfArrival = ++s_nextArrival;
    _reorderChildDirty = true;
}

void Node::setLocalZOrder(int z) {
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

void Node::sortAllChildren() {
    if (!_reorderChildDirty) {
        return;
    }
    // Sorts by z, then by arrival. Pairs of z and arrival (0, 5), (-1, 7), (0, 2) become (-1, 7),
    // (0, 2), (0, 5).
    std::sort(_children.begin(), _children.end(), [](const RefPtr<Node>& l, const RefPtr<Node>& r) {
        if (l->_localZOrder != r->_localZOrder) {
            return l->_localZOrder < r->_localZOrder;
        }
        return l->_orderOfArrival < r->_orderOfArrival;
    });
    _reorderChildDirty = false;
}

// ---- Geometry ----

void Node::setPosition(const Vec2& position) {
    _position = position;
    _transformDirty = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    _transformDirty = true;
}

// The anchor is a fraction of the size: (0.5, 0.5) on a 200x100 node is the point (100, 50).
Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchor = ignore;
    _transformDirty = true;
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    // The anchor's offset depends on the size, so a new size moves the node's origin.
    _transformDirty = true;
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scale) {
    _scaleX = scale;
    _transformDirty = true;
}

void Node::setScaleY(float scale) {
    _scaleY = scale;
    _transformDirty = true;
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    _transformDirty = true;
}

Rect Node::getBoundingBox() const {
    const AffineTransform& t = getNodeToParentTransform();
    // Rotation can make any corner the outermost one, so all four are compared. A 40x20 node
    // turned by 90 degrees covers 20x40 in its parent.
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({_contentSize.width, 0}),
                       t.apply({0, _contentSize.height}),
                       t.apply({_contentSize.width, _contentSize.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Climbs until a parent does not cascade, and so agrees with what visit passes down. A node at 128
// under a cascading parent at 128, with nothing above, shows 64.
uint8_t Node::getDisplayedOpacity() const {
    uint8_t inherited = _parent && _parent->_cascadeOpacity ? _parent->getDisplayedOpacity() : 255;
    return multiply(_opacity, inherited);
}

Color3B Node::getDisplayedColor() const {
    Color3B inherited =
        _parent && _parent->_cascadeColor ? _parent->getDisplayedColor() : Color3B::WHITE;
    return multiply(_color, inherited);
}

// ---- Transforms ----

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!_transformDirty) {
        return _transform;
    }
    // Rotation is clockwise on screen, which is a negative angle in y-up coordinates.
    float radians = -_rotation * std::numbers::pi_v<float> / 180.0f;
    float cosR = _rotation == 0.0f ? 1.0f : std::cos(radians);
    float sinR = _rotation == 0.0f ? 0.0f : std::sin(radians);
    // The pair a, b is where the node's x axis goes and c, d where its y axis goes, each stretched
    // by its own scale before the turn.
    AffineTransform t{cosR * _scaleX, sinR * _scaleX, -sinR * _scaleY, cosR * _scaleY, 0, 0};
    Vec2 anchor = getAnchorPointInPoints();
    // Ignoring the anchor shifts the target by the unscaled anchor offset, so at scale 1 without
    // rotation the bottom-left corner sits on the position.
    Vec2 origin = _ignoreAnchor ? _position + anchor : _position;
    // The translation is chosen so that the anchor lands on origin. For position (300, 200), size
    // 100x50, anchor (0.5, 0.5) and scale 2, the anchor is (50, 25) and tx, ty become 300 - 100 =
    // 200 and 200 - 50 = 150.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    _transform = t;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverse();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Node* p = _parent; p; p = p->_parent) {
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

bool Node::hitTest(const Vec2& worldPoint) const {
    // Testing in the node's own space accounts for rotation and scale of the node and its
    // ancestors. Visibility plays no part.
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(0, 0, _contentSize.width, _contentSize.height).containsPoint(p);
}

// ---- Life cycle ----

void Node::onEnter() {
    // Set before the children enter, so a child added during their onEnter enters at once through
    // insertChild.
    _running = true;
    if (!_paused) {
        if (_everScheduled) {
            scheduler()->resumeTarget(this);
        }
        if (ActionManager* actions = ActionManager::getInstanceIfAny()) {
            actions->resumeTarget(this);
        }
    }
    // Iterates over a copy because a child's onEnter may change the list. The check below skips
    // children that were removed meanwhile or have already entered.
    std::vector<RefPtr<Node>> children = _children;
    for (auto& child : children) {
        if (child->_parent == this && !child->_running) {
            child->onEnter();
        }
    }
}

// The reverse of onEnter: children leave first, while this node still counts as running. Callbacks
// and actions are only held, so they go on if the node enters again.
void Node::onExit() {
    std::vector<RefPtr<Node>> children = _children;
    for (auto& child : children) {
        if (child->_parent == this && child->_running) {
            child->onExit();
        }
    }
    _running = false;
    if (_everScheduled) {
        scheduler()->pauseTarget(this);
    }
    if (ActionManager* actions = ActionManager::getInstanceIfAny()) {
        actions->pauseTarget(this);
    }
}

// Drops the callbacks and actions of the whole subtree without changing the running or paused
// flags. The children are copied first in case a child's cleanup changes the list.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<RefPtr<Node>> children = _children;
    for (auto& child : children) {
        child->cleanup();
    }
}

// ---- Scheduling ----

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    _everScheduled = true;
    // Off stage or paused, the callback starts held; onEnter or resume releases it. The lambda
    // holds a bare this, which is why the destructor unschedules.
    scheduler()->scheduleUpdate(this, priority, !_running || _paused,
                                [this](float delta) { update(delta); });
}

void Node::unscheduleUpdate() {
    if (_everScheduled) {
        scheduler()->unscheduleUpdate(this);
    }
}

void Node::update(float) {}

void Node::schedule(SchedulerFunc callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(SchedulerFunc callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    _everScheduled = true;
    scheduler()->schedule(std::move(callback), this, interval, repeat, delay, !_running || _paused,
                          key);
}

void Node::scheduleOnce(SchedulerFunc callback, float delay, const std::string& key) {
    // Repeat 0 means no further call after the first, so the interval does not matter.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (_everScheduled) {
        scheduler()->unschedule(key, this);
    }
}

bool Node::isScheduled(const std::string& key) const {
    return _everScheduled && scheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    if (_everScheduled) {
        scheduler()->unscheduleAllForTarget(this);
        if (!_running || _paused) {
            // unscheduleAllForTarget forgets the pause; later schedules still start held.
            scheduler()->pauseTarget(this);
        }
    }
}

void Node::pause() {
    // The flag outlasts leaving the stage, and onEnter checks it, so a paused node stays held when
    // it enters again.
    _paused = true;
    if (_everScheduled) {
        scheduler()->pauseTarget(this);
    }
    if (ActionManager* actions = ActionManager::getInstanceIfAny()) {
        actions->pauseTarget(this);
    }
}

void Node::resume() {
    _paused = false;
    // Off stage only the flag changes; the next onEnter does the resuming.
    if (!_running) {
        return;
    }
    if (_everScheduled) {
        scheduler()->resumeTarget(this);
    }
    if (ActionManager* actions = ActionManager::getInstanceIfAny()) {
        actions->resumeTarget(this);
    }
}

// ---- Actions ----

Action* Node::runAction(Action* action) {
    if (!action) {
        return nullptr;
    }
    // An action given to a node off stage waits until the node enters, by the same rule as
    // scheduled callbacks.
    ActionManager::getInstance()->addAction(action, this, !_running || _paused);
    return action;
}

void Node::stopAllActions() {
    if (ActionManager* actions = ActionManager::getInstanceIfAny()) {
        actions->removeAllActionsFromTarget(this);
    }
}

void Node::stopAction(Action* action) {
    if (ActionManager* actions = ActionManager::getInstanceIfAny()) {
        actions->removeAction(action);
    }
}

void Node::stopActionByTag(int tag) {
    if (ActionManager* actions = ActionManager::getInstanceIfAny()) {
        actions->removeActionByTag(tag, this);
    }
}

Action* Node::getActionByTag(int tag) const {
    ActionManager* actions = ActionManager::getInstanceIfAny();
    return actions ? actions->getActionByTag(tag, this) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    ActionManager* actions = ActionManager::getInstanceIfAny();
    return actions ? actions->getNumberOfRunningActionsInTarget(this) : 0;
}

// ---- Drawing ----

DisplayState Node::ownState(const DisplayState& parentState) const {
    return {multiply(_opacity, parentState.opacity), multiply(_color, parentState.color)};
}

// Without cascading the children start from full opacity and white, which also cuts off what came
// from further up. With own opacity 128 and 255 from the parent, children get 128 when cascading
// and 255 when not.
DisplayState Node::childState(const DisplayState& parentState) const {
    DisplayState own = ownState(parentState);
    return {_cascadeOpacity ? own.opacity : uint8_t(255),
            _cascadeColor ? own.color : Color3B::WHITE};
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform,
                 const DisplayState& parentState) {
    // Returning here hides the whole subtree, whatever the children's own flags say.
    if (!_visible) {
        return;
    }
    // Must come before the loops: they split the list at the first z that is not negative, which
    // only works on a sorted list.
    sortAllChildren();
    AffineTransform world = parentTransform * getNodeToParentTransform();
    DisplayState forChildren = childState(parentState);
    size_t i = 0;
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        _children[i]->visit(renderer, world, forChildren);
    }
    // The node draws between the two groups, over children with negative z and under the rest. It
    // gets its own state, not the one for children, so its colour and opacity apply even when
    // cascading is off.
    draw(renderer, world, ownState(parentState));
    // Goes on from the index where the first loop stopped, so no child is visited twice.
    for (; i < _children.size(); ++i) {
        _children[i]->visit(renderer, world, forChildren);
    }
}

void Node::draw(Renderer&, const AffineTransform&, const DisplayState&) {}

} // namespace engine
