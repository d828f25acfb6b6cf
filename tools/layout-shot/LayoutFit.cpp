/*
 * Measures where the widgets of a layout land in a window of a given shape. useWindow has to run
 * first, because build reads the window width from the Director to choose the board's scale. The
 * built tree is then flattened into pairs of path and world rectangle, which outside compares with
 * the window size.
 */
#include "LayoutFit.h"

#include "engine/base/Director.h"
#include "game/core/DrawSize.h"
#include "game/core/ui/LayoutUtil.h"

#include <algorithm>

namespace layout_fit {

namespace {

// Takes the box around all four converted corners, since under a rotated parent two opposite
// corners would not give the full extent.
engine::Rect worldRect(const engine::Widget& widget) {
    engine::Size s = widget.getContentSize();
    engine::Vec2 corners[] = {
        widget.convertToWorldSpace({0, 0}), widget.convertToWorldSpace({s.width, 0}),
        widget.convertToWorldSpace({0, s.height}), widget.convertToWorldSpace({s.width, s.height})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const engine::Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

// Hidden widgets are passed over before the recursion, so their whole subtree is left out. A
// widget without a size is not listed itself, but its children are still visited. The root is not
// listed either: paths start at its children.
void walk(engine::Widget& widget, const std::string& path, bool topOnly, std::vector<Placed>& out) {
    for (const auto& child : widget.getChildren()) {
        auto* w = dynamic_cast<engine::Widget*>(child.get());
        if (!w || !w->isVisible()) {
            continue;
        }
        std::string at = path.empty() ? w->getName() : path + "/" + w->getName();
        engine::Size s = w->getContentSize();
        if (s.width > 0 && s.height > 0) {
            out.push_back({at, worldRect(*w)});
        }
        if (!topOnly) {
            walk(*w, at, false, out);
        }
    }
}

} // namespace

engine::Size useWindow(float windowWidth, float windowHeight) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(windowWidth, windowHeight));
    engine::Size draw = getDrawSizeByDesignSize(engine::Size(720, 1280));
    director->setDesignResolutionSize(draw);
    return draw;
}

engine::RefPtr<engine::Widget> build(const std::string& layoutFile) {
    engine::RefPtr<engine::Widget> root = LayoutUtil::createUIWithLayoutFile(layoutFile);
    if (!root) {
        return nullptr;
    }
    float width = engine::Director::getInstance()->getWinSize().width;
    if (engine::Widget* board = root->getWidgetByPath("fightscene"); board && width > 720) {
        // Grows the board by half of the extra width: at 960 the factor is (960 / 720 + 1) * 0.5,
        // about 1.17, where the full ratio would be 1.33.
        board->setScale((width / 720 + 1) * 0.5f);
    }
    return root;
}

std::vector<Placed> placeAll(engine::Widget& root) {
    std::vector<Placed> out;
    walk(root, "", false, out);
    return out;
}

std::vector<Placed> placeTopLevel(engine::Widget& root) {
    std::vector<Placed> out;
    walk(root, "", true, out);
    return out;
}

bool isBackdrop(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        // Tests the start of one path segment per pass: "a/backdrop2/b" matches at its second
        // segment, "mybackdrop" does not match.
        if (path.compare(start, 8, "backdrop") == 0) {
            return true;
        }
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return false;
}

std::vector<Placed> outside(const std::vector<Placed>& placed, const engine::Size& window) {
    std::vector<Placed> out;
    const float slack = 0.5f;
    for (const Placed& p : placed) {
        if (isBackdrop(p.path)) {
            continue;
        }
        const engine::Rect& r = p.world;
        if (r.getMinX() < -slack || r.getMinY() < -slack || r.getMaxX() > window.width + slack ||
            r.getMaxY() > window.height + slack) {
            out.push_back(p);
        }
    }
    return out;
}

// The comparisons are strict, so rectangles that merely share an edge (0 to 10 and 10 to 20) do
// not overlap.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

} // namespace layout_fit
