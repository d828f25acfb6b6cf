#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

// Where the widgets of a layout land in the window, for checks that a screen fits every
// aspect ratio: world rectangles of the visible widgets that have a size.
namespace layout_fit {

struct Placed {
    std::string path; // From the root, "a/b".
    engine::Rect world;
};

// Makes the Director use the drawing size the game uses for a window of this aspect ratio
// (the design fitted in) and returns it.
engine::Size useWindow(float windowWidth, float windowHeight);

// Builds the layout as the game would in a window of that drawing size, with the board's
// wide-screen scale applied to a "fightscene" widget as the battle scene does.
engine::RefPtr<engine::Widget> build(const std::string& layoutFile);

// Every visible widget with a non-empty size, depth first.
std::vector<Placed> placeAll(engine::Widget& root);
// The visible children of the root (the pieces a screen is made of).
std::vector<Placed> placeTopLevel(engine::Widget& root);

// Whether a widget or one of its parents is named "backdrop...": a picture larger than every
// window shape, centred, that the window crops on purpose.
bool isBackdrop(const std::string& path);
// Widgets not wholly inside the window (with a half-unit tolerance), backdrops aside.
std::vector<Placed> outside(const std::vector<Placed>& placed, const engine::Size& window);
bool overlap(const engine::Rect& a, const engine::Rect& b);

} // namespace layout_fit
