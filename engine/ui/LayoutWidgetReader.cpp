/*
 * Builds widgets from JSON objects by recursion. The "type" picks a maker from a table, which
 * creates the widget and applies the keys of that type; the keys shared by all types follow, and
 * then the children, which are read the same way and added to their parent. Sizes flow downwards:
 * a widget's own size must be settled before its children are read, because they stretch and pin
 * against it. An entry that cannot be built is logged and left out, together with what is below
 * it, while its siblings are still read.
 */
#include "engine/ui/LayoutWidgetReader.h"

#include "engine/anim/JsonFields.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <set>

namespace engine {

namespace {

constexpr const char* kTag = "ui";

// The keys every widget may carry.
#define ORCHARD_COMMON_KEYS                                                                        \
    "type", "name", "position", "anchor", "size", "scale", "rotation", "opacity", "color",         \
        "visible", "zOrder", "tag", "touchable", "enabled", "clipping", "children", "comment",     \
        "stretch", "pin"

// A missing key gives the fallback silently, an unknown word gives it with a warning. The
// comparison is exact, so "Left" does not match "left".
template <typename Choice, size_t N>
Choice choose(const JsonFields& f, const char* key,
              const std::pair<const char*, Choice> (&table)[N], Choice fallback) {
    if (!f.has(key)) {
        return fallback;
    }
    std::string text = f.getString(key);
    for (const auto& [name, value] : table) {
        if (text == name) {
            return value;
        }
    }
    f.warn("key '" + std::string(key) + "' has the unknown value '" + text +
           "'; its default is used");
    return fallback;
}

constexpr std::pair<const char*, TextHAlignment> kHAligns[] = {{"left", TextHAlignment::LEFT},
                                                               {"center", TextHAlignment::CENTER},
                                                               {"right", TextHAlignment::RIGHT}};
constexpr std::pair<const char*, TextVAlignment> kVAligns[] = {{"top", TextVAlignment::TOP},
                                                               {"center", TextVAlignment::CENTER},
                                                               {"bottom", TextVAlignment::BOTTOM}};
constexpr std::pair<const char*, LoadingBar::Direction> kBarDirections[] = {
    {"left", LoadingBar::Direction::LEFT}, {"right", LoadingBar::Direction::RIGHT}};
constexpr std::pair<const char*, ScrollView::Direction> kScrollDirections[] = {
    {"vertical", ScrollView::Direction::VERTICAL},
    {"horizontal", ScrollView::Direction::HORIZONTAL},
    {"both", ScrollView::Direction::BOTH}};

// Shared by panels and scroll views. Without a "backgroundColor" the colour has an alpha of 0.
void readPanelLook(Layout& panel, const JsonFields& f) {
    panel.setBackGroundColor(f.getColor("backgroundColor", Color4B{0, 0, 0, 0}));
    panel.setBackGroundImage(f.getString("backgroundImage"));
}

// Each maker reports unknown keys itself, as it alone knows which ones its type adds to the common
// set. A newly supported key must join the maker's list too, or files using it get a warning.
RefPtr<Widget> makePanel(const JsonFields& f) {
    f.reportUnknownKeys({ORCHARD_COMMON_KEYS, "backgroundColor", "backgroundImage"});
    RefPtr<Layout> panel = Layout::create();
    readPanelLook(*panel, f);
    return panel;
}

RefPtr<Widget> makeImage(const JsonFields& f) {
    f.reportUnknownKeys({ORCHARD_COMMON_KEYS, "image"});
    return ImageView::create(f.getString("image"));
}

RefPtr<Widget> makeButton(const JsonFields& f) {
    f.reportUnknownKeys({ORCHARD_COMMON_KEYS, "normal", "pressed", "disabled", "title", "titleFont",
                         "titleFontSize", "titleColor", "zoomOnPress"});
    RefPtr<Button> button =
        Button::create(f.getString("normal"), f.getString("pressed"), f.getString("disabled"));
    button->setTitleFontName(f.getString("titleFont", "Verdana-Bold"));
    button->setTitleFontSize(f.getFloat("titleFontSize", 24.0f));
    // The title takes only red, green and blue; the alpha of "titleColor" is dropped.
    Color4B c = f.getColor("titleColor", Color4B{255, 255, 255, 255});
    button->setTitleColor(Color3B{c.r, c.g, c.b});
    button->setTitleText(f.getString("title"));
    button->setPressedActionEnabled(f.getBool("zoomOnPress", true));
    return button;
}

RefPtr<Widget> makeCheckBox(const JsonFields& f) {
    f.reportUnknownKeys(
        {ORCHARD_COMMON_KEYS, "background", "backgroundSelected", "cross", "disabled", "selected"});
    RefPtr<CheckBox> box = CheckBox::create(f.getString("background"), f.getString("cross"));
    box->loadTextureBackGroundSelected(f.getString("backgroundSelected"));
    box->loadTextureDisabled(f.getString("disabled"));
    box->setSelected(f.getBool("selected", false));
    return box;
}

RefPtr<Widget> makeText(const JsonFields& f) {
    f.reportUnknownKeys(
        {ORCHARD_COMMON_KEYS, "text", "font", "fontSize", "area", "align", "verticalAlign"});
    // Created empty and given its string last, when font, area and alignment are already in place.
    RefPtr<Text> text =
        Text::create("", f.getString("font", "Verdana-Bold"), f.getFloat("fontSize", 24.0f));
    Vec2 area = f.getVec2("area", Vec2());
    text->setTextAreaSize(Size(area.x, area.y));
    text->setTextHorizontalAlignment(choose(f, "align", kHAligns, TextHAlignment::LEFT));
    text->setTextVerticalAlignment(choose(f, "verticalAlign", kVAligns, TextVAlignment::TOP));
    text->setString(f.getString("text"));
    return text;
}

RefPtr<Widget> makeAtlasLabel(const JsonFields& f) {
    f.reportUnknownKeys(
        {ORCHARD_COMMON_KEYS, "text", "charMap", "itemWidth", "itemHeight", "startChar"});
    std::string start = f.getString("startChar", "0");
    // The size is in bytes, so an empty string and a character that takes several bytes in UTF-8
    // both fall back to '0'. After this, start[0] is the whole string.
    if (start.size() != 1) {
        f.warn("key 'startChar' should be one character; '0' is used");
        start = "0";
    }
    return TextAtlas::create(f.getString("text"), f.getString("charMap"), f.getInt("itemWidth", 1),
                             f.getInt("itemHeight", 1), start[0]);
}

RefPtr<Widget> makeLoadingBar(const JsonFields& f) {
    f.reportUnknownKeys({ORCHARD_COMMON_KEYS, "image", "percent", "direction"});
    RefPtr<LoadingBar> bar = LoadingBar::create(f.getString("image"), f.getFloat("percent", 100));
    bar->setDirection(choose(f, "direction", kBarDirections, LoadingBar::Direction::LEFT));
    return bar;
}

// "innerSize" is listed here as a known key but applied in LayoutWidgetReader::read, after the
// children are in.
RefPtr<Widget> makeScrollView(const JsonFields& f) {
    f.reportUnknownKeys(
        {ORCHARD_COMMON_KEYS, "backgroundColor", "backgroundImage", "direction", "innerSize"});
    RefPtr<ScrollView> view = ScrollView::create();
    readPanelLook(*view, f);
    view->setDirection(choose(f, "direction", kScrollDirections, ScrollView::Direction::VERTICAL));
    return view;
}

// Ties a "type" word to its maker. A new widget type needs a maker and a row in kKinds; the maker
// must return a widget, since read uses the result without a test.
struct WidgetKind {
    const char* type;
    RefPtr<Widget> (*make)(const JsonFields&);
};
constexpr WidgetKind kKinds[] = {
    {"Panel", makePanel},
    {"Image", makeImage},
    {"Button", makeButton},
    {"CheckBox", makeCheckBox},
    {"Text", makeText},
    {"AtlasLabel", makeAtlasLabel},
    {"LoadingBar", makeLoadingBar},
    {"ScrollView", makeScrollView},
};

// The root has an empty path and is shown as "<root>".
std::string describe(const std::string& file, const std::string& path) {
    return "file '" + file + "', widget '" + (path.empty() ? "<root>" : path) + "'";
}

} // namespace

RefPtr<Widget> LayoutWidgetReader::read(const rapidjson::Value& object, const std::string& path,
                                        int depth, const Size& parentSize) {
    if (!object.IsObject()) {
        ORCHARD_LOGW(kTag, "%s: a widget must be an object {...}; it is skipped",
                     describe(_fileName, path).c_str());
        return nullptr;
    }
    JsonFields fields(object, describe(_fileName, path), kTag);
    // An object without a "type" becomes a plain panel.
    std::string type = fields.getString("type", "Panel");
    for (const WidgetKind& kind : kKinds) {
        if (type == kind.type) {
            // The order matters: readCommon settles the widget's size, which readChildren then
            // hands to the children as their parent size.
            RefPtr<Widget> widget = kind.make(fields);
            readCommon(*widget, fields, parentSize);
            readChildren(*widget, object, path, depth);
            // Children of a scroll view have by now been measured against the view's own size, not
            // the inner one. The jump comes after the inner size is set, because where the top
            // lies depends on it.
            if (auto* view = dynamic_cast<ScrollView*>(widget.get())) {
                Vec2 inner = fields.getVec2("innerSize", Vec2());
                view->setInnerContainerSize(Size(inner.x, inner.y));
                view->jumpToTop();
            }
            return widget;
        }
    }
    fields.warn("unknown widget type '" + type + "'; the widget and its children are skipped");
    return nullptr;
}

void LayoutWidgetReader::readCommon(Widget& widget, const JsonFields& f,
                                    const Size& parentSize) const {
    widget.setName(f.getString("name"));
    widget.setLayoutFile(_fileName);
    // Without "size" the widget keeps the size its maker gave it. "stretch" comes second and so
    // overrides both.
    if (std::optional<Vec2> size = f.findVec2("size")) {
        widget.setContentSize(Size(size->x, size->y));
    }
    // A parent of no size (a window not yet made) leaves the file's own size.
    if (f.getBool("stretch", false) && parentSize.width > 0 && parentSize.height > 0) {
        widget.setContentSize(parentSize);
    }
    // The fallback is the widget's present anchor, so a type with an anchor of its own keeps it.
    widget.setAnchorPoint(f.getVec2("anchor", widget.getAnchorPoint()));
    Vec2 position = f.getVec2("position", Vec2());
    // "pin" is a fraction of the parent's size and "position" is added to it. In a parent of 1280
    // by 720, a pin of [0.5, 1] with a position of [0, -40] gives (640, 680).
    if (std::optional<Vec2> pin = f.findVec2("pin")) {
        position += Vec2(pin->x * parentSize.width, pin->y * parentSize.height);
    }
    widget.setPosition(position);
    Vec2 scale = f.getVec2("scale", Vec2(1, 1));
    widget.setScale(scale.x, scale.y);
    widget.setRotation(f.getFloat("rotation", 0.0f));
    Color4B color = f.getColor("color", Color4B{255, 255, 255, 255});
    widget.setColor(Color3B{color.r, color.g, color.b});
    // Clamped before the cast, because a uint8_t would wrap: 300 becomes 255 here, not 44.
    widget.setOpacity(uint8_t(std::clamp(f.getInt("opacity", 255), 0, 255)));
    widget.setVisible(f.getBool("visible", true));
    widget.setLocalZOrder(f.getInt("zOrder", 0));
    widget.setTag(f.getInt("tag", Node::INVALID_TAG));
    widget.setTouchEnabled(f.getBool("touchable", widget.isTouchEnabled()));
    widget.setEnabled(f.getBool("enabled", true));
    // Set only when the file says so, which leaves the type's own clipping setting alone
    // otherwise.
    if (f.has("clipping")) {
        widget.setClippingEnabled(f.getBool("clipping", false));
    }
}

void LayoutWidgetReader::readChildren(Widget& widget, const rapidjson::Value& object,
                                      const std::string& path, int depth) {
    JsonFields fields(object, describe(_fileName, path), kTag);
    const rapidjson::Value* children = fields.getArray("children");
    if (!children || children->Empty()) {
        return;
    }
    // Bounds the recursion between read and readChildren. The root is at depth 0, so widgets at
    // depth 64 are still built but their children are not. The test follows the one for an empty
    // list, so a childless widget that deep causes no warning.
    if (depth >= LayoutReader::kMaxDepth) {
        fields.warn("widgets nest deeper than " + std::to_string(LayoutReader::kMaxDepth) +
                    " levels; the children are skipped");
        return;
    }
    // Names need to be unique only among the children of one parent, so the set starts afresh for
    // each call.
    std::set<std::string> names;
    size_t index = 0;
    for (const rapidjson::Value& child : children->GetArray()) {
        // Counted before anything can be skipped, so "#3" is the third entry of the list even if
        // the first two were not built.
        ++index;
        std::string name;
        if (child.IsObject() && child.HasMember("name") && child["name"].IsString()) {
            name = child["name"].GetString();
        }
        // Unnamed children are named by their place in the list in log lines.
        std::string shown = name.empty() ? "#" + std::to_string(index) : name;
        std::string childPath = path.empty() ? shown : path + "/" + shown;
        RefPtr<Widget> made = read(child, childPath, depth + 1, widget.getContentSize());
        if (!made) {
            continue;
        }
        // Reached only for children that were built, so a skipped one does not claim its name. A
        // duplicate is logged but still added below.
        if (!name.empty() && !names.insert(name).second) {
            ORCHARD_LOGW(kTag,
                         "%s: another child of the same parent has this name; look-ups "
                         "find the first one",
                         describe(_fileName, childPath).c_str());
        }
        widget.addChild(made.get());
    }
}

} // namespace engine
