/*
 * Measures how near a map sign is to the shown parts of the header, as a factor from 0 to 1.
 * partsOf collects one world box per shown child of the panel, each built by shownBox, which walks
 * the child's subtree and joins the boxes of its visible nodes. clearance then compares a sign's
 * box with those parts. Nothing is cached, so boxes taken before a node moves or is hidden are out
 * of date.
 */
#include "game/ui/MapHeaderCover.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace MapHeaderCover {

namespace {

bool isEmpty(const engine::Rect& box) {
    return box.size.width <= 0 || box.size.height <= 0;
}

// An empty box is left out instead of joined; otherwise a zero box at the origin would stretch the
// result to (0, 0).
engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    if (isEmpty(a)) {
        return b;
    }
    if (isEmpty(b)) {
        return a;
    }
    const float x = std::min(a.getMinX(), b.getMinX());
    const float y = std::min(a.getMinY(), b.getMinY());
    return engine::Rect(x, y, std::max(a.getMaxX(), b.getMaxX()) - x,
                        std::max(a.getMaxY(), b.getMaxY()) - y);
}

void addShown(const engine::Node& node, const engine::AffineTransform& parentWorld,
              engine::Rect& box) {
    // Ends the whole branch: children of a hidden node add nothing, even if their own flag is
    // visible.
    if (!node.isVisible()) {
        return;
    }
    const engine::AffineTransform world = parentWorld * node.getNodeToParentTransform();
    const engine::Size& size = node.getContentSize();
    box = unite(box, transformBox(world, engine::Rect(0, 0, size.width, size.height)));
    for (const auto& child : node.getChildren()) {
        addShown(*child, world, box);
    }
}

} // namespace

engine::Rect transformBox(const engine::AffineTransform& transform, const engine::Rect& box) {
    if (isEmpty(box)) {
        return engine::Rect();
    }
    // All four corners are needed, since a rotation or a negative scale can make any of them the
    // lowest or highest.
    const engine::Vec2 corners[] = {
        transform.apply(engine::Vec2(box.getMinX(), box.getMinY())),
        transform.apply(engine::Vec2(box.getMaxX(), box.getMinY())),
        transform.apply(engine::Vec2(box.getMinX(), box.getMaxY())),
        transform.apply(engine::Vec2(box.getMaxX(), box.getMaxY())),
    };
    engine::Vec2 low = corners[0];
    engine::Vec2 high = corners[0];
    for (const engine::Vec2& corner : corners) {
        low = engine::Vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high = engine::Vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

engine::Rect shownBox(const engine::Node& node) {
    engine::Rect box;
    const engine::Node* parent = node.getParent();
    // Starts from the parent's world transform because addShown multiplies in the node's own.
    addShown(node, parent ? parent->getNodeToWorldTransform() : engine::AffineTransform(), box);
    return box;
}

std::vector<engine::Rect> partsOf(const engine::Node& panel) {
    std::vector<engine::Rect> parts;
    if (!panel.isVisible()) {
        return parts;
    }
    for (const auto& child : panel.getChildren()) {
        const engine::Rect box = shownBox(*child);
        if (!isEmpty(box)) {
            parts.push_back(box);
        }
    }
    return parts;
}

float clearance(const engine::Rect& sign, const std::vector<engine::Rect>& parts) {
    float nearest = kFadeDistance;
    for (const engine::Rect& part : parts) {
        const bool sideBySide =
            sign.getMaxX() <= part.getMinX() || sign.getMinX() >= part.getMaxX();
        if (sideBySide) {
            continue;
        }
        // One difference is the gap when the part lies above, the other when it lies below; both
        // are negative on overlap, which the clamp turns into 0. A sign whose top is at 100 under
        // a part starting at 124 has a gap of 24 and gets 24 / 48 = 0.5.
        const float gap =
            std::max(part.getMinY() - sign.getMaxY(), sign.getMinY() - part.getMaxY());
        nearest = std::min(nearest, std::max(gap, 0.0f));
    }
    return nearest / kFadeDistance;
}

} // namespace MapHeaderCover
