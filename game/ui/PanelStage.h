#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
class Widget;
} // namespace engine
class BaseUI;

// Where panels go and how they find their parts: the running scene, a panel's root centred in
// the visible area, children by path or by name, labels filled with text, and the effects
// played through the panel sound of the base.
class PanelStage {
public:
    static constexpr int kNoTag = -1;

    static engine::Node* runningScene();
    static engine::Size winSize();
    // Builds the panel from its layout and adds it to the running scene, unless the panel is
    // built already (shown or still leaving). The root, or null when nothing was opened.
    static engine::Widget* open(BaseUI& panel, const std::string& layout, int zOrder = 0,
                                int tag = kNoTag);
    // Adds an already built root to `parent`, centred in the visible area.
    static void place(engine::Widget* root, engine::Node* parent, int zOrder, int tag);
    // A path with '/' is followed from the root; a bare name is searched in the whole tree.
    static engine::Widget* find(engine::Widget* root, const std::string& pathOrName);
    // Sets the text of a text widget or atlas label; false when the widget has no text.
    static bool setText(engine::Widget* widget, const std::string& text);
    static std::string twoDigits(int value);
    static void playEffect(const std::string& name);
};
