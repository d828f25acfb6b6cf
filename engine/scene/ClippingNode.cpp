/*
 * Draws children through a stencil node held outside the child list. Because the base class does
 * not know the stencil, onEnter, onExit, cleanup and visit are passed on to it by hand. The
 * isRunning checks keep it from entering or leaving the stage twice.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

RefPtr<ClippingNode> ClippingNode::create() {
    return makeAutoreleased<ClippingNode>();
}

RefPtr<ClippingNode> ClippingNode::create(Node* stencil) {
    RefPtr<ClippingNode> node = create();
    node->setStencil(stencil);
    return node;
}

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    if (_stencil && _stencil->isRunning()) {
        _stencil->onExit();
    }
}

void ClippingNode::setStencil(Node* stencil) {
    if (_stencil == stencil) {
        return;
    }
    // The old stencil must leave the stage before the assignment, which may drop its last
    // reference.
    if (_stencil && _stencil->isRunning()) {
        _stencil->onExit();
    }
    _stencil = stencil;
    if (_stencil && isRunning()) {
        _stencil->onEnter();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil && !_stencil->isRunning()) {
        _stencil->onEnter();
    }
}

void ClippingNode::onExit() {
    if (_stencil && _stencil->isRunning()) {
        _stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) {
        _stencil->cleanup();
    }
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform,
                         const DisplayState& parentState) {
    if (!isVisible()) {
        return;
    }
    if (!_stencil) {
        Node::visit(renderer, parentTransform, parentState);
        return;
    }
    // The stencil gets this node's world transform, as a child would. Node::visit below takes the
    // parent's transform, exactly as in the unclipped case above.
    AffineTransform world = parentTransform * getNodeToParentTransform();
    renderer.beginClip(_inverted, _alphaThreshold);
    _stencil->visit(renderer, world, childState(parentState));
    renderer.beginClipContent();
    Node::visit(renderer, parentTransform, parentState);
    renderer.endClip();
}

} // namespace engine
