#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/AffineTransform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Touch;

// The display state a parent hands down to its children while drawing.
struct DisplayState {
    uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;
};

// An element of the scene graph. Children are drawn by z-order, then in the order they were
// added (negative z behind the node itself). Position, anchor, size, scale and rotation
// (clockwise degrees) make the node's transform.
//
// A node is "on stage" (running) from onEnter to onExit, that is while it belongs to the
// running scene. Its actions, scheduled callbacks and touch listeners only advance while it
// is on stage and not paused. Removing a node from its parent stops them for good (cleanup).
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static RefPtr<Node> create();
    Node();

    // Children.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<RefPtr<Node>>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    // Puts the children in drawing order (done before drawing and touch dispatch).
    void sortAllChildren();

    int getLocalZOrder() const { return _localZOrder; }
    void setLocalZOrder(int z);
    int getZOrder() const { return _localZOrder; }
    void setZOrder(int z) { setLocalZOrder(z); }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the node's origin (its bottom-left corner) instead of its
    // anchor; scale and rotation still turn around the anchor.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchor; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    // The x scale (both are equal unless set apart).
    float getScale() const { return _scaleX; }
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    // The rectangle the node covers in its parent's coordinates.
    Rect getBoundingBox() const;

    // Opacity and colour. With cascading on, the node's own value multiplies into what its
    // children show.
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    uint8_t getOpacity() const { return _opacity; }
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled) { _cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled) { _cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    // Transforms and conversions. World space is the running scene's (design units).
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the origin.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // True when the world point lies on the node's content rectangle.
    bool hitTest(const Vec2& worldPoint) const;

    // Life cycle.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return _running; }
    // Stops actions and scheduled callbacks of the node and its descendants.
    virtual void cleanup();

    // Scheduling on the Director's scheduler, with the node as target.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float delta);
    void schedule(SchedulerFunc callback, float interval, const std::string& key);
    void schedule(SchedulerFunc callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(SchedulerFunc callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Holds the node's actions, callbacks and listeners (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return _paused; }

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Drawing.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform,
                       const DisplayState& parentState);
    // Draws the node itself (nothing for a plain node).
    virtual void draw(Renderer& renderer, const AffineTransform& transform,
                      const DisplayState& state);
    // What this node hands to its children.
    DisplayState childState(const DisplayState& parentState) const;
    DisplayState ownState(const DisplayState& parentState) const;

protected:
    ~Node() override;
    void markTransformDirty() { _transformDirty = true; }

private:
    void insertChild(Node* child, int localZOrder, int tag, const std::string& name);
    void detachChild(size_t index, bool cleanup);
    Scheduler* scheduler() const;

    Node* _parent = nullptr; // Back-pointer; the parent owns its children.
    std::vector<RefPtr<Node>> _children;
    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    int _localZOrder = 0;
    uint32_t _orderOfArrival = 0;
    int _tag = INVALID_TAG;
    std::string _name;
    uint8_t _opacity = 255;
    Color3B _color = Color3B::WHITE;
    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;
    bool _ignoreAnchor = false;
    bool _visible = true;
    bool _running = false;
    bool _paused = false;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;
    bool _reorderChildDirty = false;
    bool _everScheduled = false;
};

} // namespace engine
