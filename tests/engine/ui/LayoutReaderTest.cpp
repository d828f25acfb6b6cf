/*
 * Feeds JSON text to LayoutReader and checks the widget tree, the log lines and the animation
 * tracks that come back. Well-formed documents are read through paths from the root widget, whose
 * RefPtr keeps the tree alive while the tests hold plain pointers into it. Faulty documents go
 * through a LogCapture that has to exist before the reader runs, because the reader answers with
 * either null or a tree lacking the faulty part, and explains itself only in the "ui" log. The
 * test of stretching and pinning also changes the design resolution, which is shared by the whole
 * process, so it puts the old value back.
 */
#include "engine/ui/LayoutReader.h"
#include "engine/base/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "engine/ui/LayoutLimits.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_support::LogCapture;

namespace {

// Shared by the tree test and the path test, so a renamed or moved widget changes what both
// expect. The button "close" is two steps below the root and "item" lies inside a scroll view; the
// look-ups depend on that nesting.
const char* kPanel = R"({
  "root": {"type": "Panel", "name": "root", "size": [720, 1280],
    "children": [
      {"type": "Panel", "name": "node", "position": [360, 640], "anchor": [0.5, 0.5],
       "size": [400, 300], "children": [
         {"type": "Button", "name": "close", "position": [380, 280], "size": [60, 60]},
         {"type": "Image", "name": "background", "size": [380, 250], "visible": false,
          "children": [{"type": "AtlasLabel", "name": "level", "text": "12",
                        "itemWidth": 26, "itemHeight": 29}]},
         {"type": "CheckBox", "name": "sound", "selected": true, "size": [50, 50]},
         {"type": "Text", "name": "title", "text": "Level", "fontSize": 30, "align": "center",
          "color": [255, 200, 0], "opacity": 128, "zOrder": 3, "tag": 7},
         {"type": "LoadingBar", "name": "bar", "percent": 40, "direction": "right",
          "size": [200, 20]},
         {"type": "ScrollView", "name": "list", "size": [100, 100], "innerSize": [100, 400],
          "children": [{"type": "Button", "name": "item", "size": [80, 40]}]}
       ]}
    ]},
  "animations": [{"name": "window_in", "tracks": [
     {"widget": "node", "frames": [{"time": 0, "scale": 0}, {"time": 0.3, "scale": 1}]}]}]
})";

// Each look-up is cast to the expected class, so a null pointer means either that the path led
// nowhere or that the reader built another type. The ASSERT after each cast ends the test before
// that pointer is used.
TEST(LayoutReaderTest, BuildsTheTreeWithTypesNamesGeometryAndDefaults) {
    RefPtr<Widget> root = LayoutReader::createWidgetFromString(kPanel, "Sample.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    auto* node = dynamic_cast<Layout*>(root->getWidgetByPath("node"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getPosition(), Vec2(360, 640));
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(node->getContentSize(), Size(400, 300));
    EXPECT_FALSE(node->isTouchEnabled()); // Panels take no touches unless told.

    auto* close = dynamic_cast<Button*>(root->getWidgetByPath("node/close"));
    ASSERT_NE(close, nullptr);
    // The document says nothing about touches or an anchor for this button, so this line and the
    // next check defaults: a button takes touches, unlike the panel above, and is anchored at its
    // centre.
    EXPECT_TRUE(close->isTouchEnabled());
    EXPECT_EQ(close->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The name given as the second argument reaches nested widgets too, not just the root.
    EXPECT_EQ(close->getLayoutFile(), "Sample.json");

    auto* background = dynamic_cast<ImageView*>(root->getWidgetByPath("node/background"));
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->isVisible());
    auto* level = dynamic_cast<TextAtlas*>(root->getWidgetByPath("node/background/level"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "12");

    auto* sound = dynamic_cast<CheckBox*>(root->getWidgetByPath("node/sound"));
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isSelected());
    auto* title = dynamic_cast<Text*>(root->getWidgetByPath("node/title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Level");
    EXPECT_EQ(title->getColor(), (Color3B{255, 200, 0}));
    EXPECT_EQ(title->getOpacity(), 128);
    EXPECT_EQ(title->getLocalZOrder(), 3);
    EXPECT_EQ(title->getTag(), 7);
    auto* bar = dynamic_cast<LoadingBar*>(root->getWidgetByPath("node/bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 40.0f);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::RIGHT);

    // Children of a scroll view live in its inner area but are found through the view.
    auto* list = dynamic_cast<ScrollView*>(root->getWidgetByPath("node/list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 400));
    EXPECT_NE(root->getWidgetByPath("node/list/item"), nullptr);
    // A path has to spell out each step, while the search by name finds "item" at any depth. Both
    // have to arrive at the very same widget.
    EXPECT_EQ(root->seekWidgetByName("item"), root->getWidgetByPath("node/list/item"));

    // The document's "animations" are reached through the root widget, even though this one moves
    // "node".
    ASSERT_NE(root->getLayoutAnimations(), nullptr);
    EXPECT_TRUE(root->getLayoutAnimations()->has("window_in"));
}

// A path is matched name by name from the root's children, without forgiving stray slashes: an
// empty path, a doubled slash, a leading one and a trailing one all give null. The bare "close"
// fails as well, since that button is a child of "node" and not of the root.
TEST(LayoutReaderTest, PathLookUpsRefuseWhatIsNotThere) {
    RefPtr<Widget> root = LayoutReader::createWidgetFromString(kPanel, "Sample.json");
    ASSERT_NE(root, nullptr);
    for (const char* path :
         {"", "nothing", "node/nothing", "node//close", "node/close/", "/node", "close"}) {
        EXPECT_EQ(root->getWidgetByPath(path), nullptr) << path;
    }
}

struct BadLayout {
    const char* name;
    const char* document;
    // False when the whole document is refused and null comes back; true when only the faulty key,
    // widget or animation is passed over and a root is still returned.
    bool builds;
    const char* logged; // Text the log must contain (it names the file and the widget).
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// BadLayout. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const BadLayout& layout, std::ostream* out) {
    *out << layout.name;
}

class LayoutReaderBadInputTest : public ::testing::TestWithParam<BadLayout> {};

// Uses EXPECT throughout, so one run reports a wrong result and a missing log line together. The
// root is only compared with null and never dereferenced, as several cases give none.
TEST_P(LayoutReaderBadInputTest, RefusesOrSkipsWithALineNamingFileAndWidget) {
    LogCapture log;
    RefPtr<Widget> root = LayoutReader::createWidgetFromString(GetParam().document, "Bad.json");
    EXPECT_EQ(root != nullptr, GetParam().builds);
    EXPECT_TRUE(log.contains("ui", GetParam().logged)) << log.joined();
    EXPECT_TRUE(log.contains("ui", "Bad.json")) << log.joined();
}

// The first three cases have no usable root and give null; the others have one and still build.
// The lambda makes the case name part of the test name, so names must be unique and hold only
// characters GoogleTest accepts there. Animations without a name are reported by position counted
// from one, hence "#1" for the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutReaderBadInputTest,
    ::testing::Values(
        BadLayout{"NotJson", "{\"root\": {", false, "not readable JSON"},
        BadLayout{"NotAnObject", "[1, 2]", false, "must be an object"},
        BadLayout{"NoRoot", R"({"widgets": []})", false, "no \"root\""},
        BadLayout{"UnknownType",
                  R"({"root": {"name": "r", "children": [{"type": "Slider", "name": "s"}]}})", true,
                  "widget 's': unknown widget type 'Slider'"},
        BadLayout{"WrongKind", R"({"root": {"name": "r", "children": [
                      {"type": "Button", "name": "b", "position": "left"}]}})",
                  true, "widget 'b': key 'position' should be a pair of numbers"},
        BadLayout{"UnknownKey", R"({"root": {"name": "r", "children": [
                      {"type": "Image", "name": "i", "picture": "a.png"}]}})",
                  true, "widget 'i': unknown key 'picture'"},
        BadLayout{"ChildNotObject", R"({"root": {"name": "r", "children": [3]}})", true,
                  "a widget must be an object"},
        BadLayout{"BadChoice", R"({"root": {"type": "Text", "name": "t", "align": "middle"}})",
                  true, "key 'align' has the unknown value 'middle'"},
        BadLayout{"TrackOfMissingWidget", R"({"root": {"name": "r"}, "animations": [
                      {"name": "window_in", "tracks": [{"widget": "node/close", "frames": []}]}]})",
                  true, "animation 'window_in', widget 'node/close': the layout has no such"},
        BadLayout{"FrameWithoutTime", R"({"root": {"name": "r"}, "animations": [
                      {"name": "a", "tracks": [{"widget": "", "frames": [{"scale": 2}]}]}]})",
                  true, "needs a \"time\""},
        BadLayout{"AnimationWithoutName",
                  R"({"root": {"name": "r"}, "animations": [{"tracks": []}]})", true,
                  "animation #1"}),
    [](const ::testing::TestParamInfo<BadLayout>& info) { return info.param.name; });

TEST(LayoutReaderTest, SkipsChildrenNestedTooDeeplyInsteadOfExhaustingTheStack) {
    std::string document = R"({"root": )";
    // Well past the limit, so the test doesn't hinge on whether the root counts as a level. The
    // first loop opens this many widgets, the "{}" is the innermost child, and the second loop
    // closes each one again.
    const int depth = LayoutReader::kMaxDepth + 20;
    for (int i = 0; i < depth; ++i) {
        document += R"({"name": "n", "children": [)";
    }
    document += "{}";
    for (int i = 0; i < depth; ++i) {
        document += "]}";
    }
    document += "}";
    LogCapture log;
    RefPtr<Widget> root = LayoutReader::createWidgetFromString(document, "Deep.json");
    // The root survives: only what lies below the allowed depth is left out.
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.contains("ui", "nest deeper than")) << log.joined();
}

// A root that stretches over a 3:4 window, a bar pinned to its top right corner and a panel
// that fills it: the places follow the window, and an "offset" key counts from the pinned place.
TEST(LayoutReaderTest, StretchedAndPinnedWidgetsFollowTheWindowAndOffsetsFollowThem) {
    Director* director = Director::getInstance();
    Size before = director->getWinSize();
    // Has to come before the layout is read, because the places expected below are worked out for
    // a window 960 wide, not for the 720 the layout was drawn for.
    director->setDesignResolutionSize(Size(960, 1280));
    LogCapture log;
    RefPtr<Widget> root = LayoutReader::createWidgetFromString(R"({
      "root": {"name": "root", "size": [720, 1280], "stretch": true, "children": [
        {"name": "top", "size": [720, 200], "anchor": [0.5, 1], "pin": [0.5, 1],
         "position": [0, -10], "children": [
           {"name": "fill", "stretch": true},
           {"name": "corner", "pin": [1, 0], "position": [-5, 5]}]},
        {"name": "kept", "position": [10, 20]}]},
      "animations": [{"name": "window_in", "tracks": [{"widget": "top", "frames": [
        {"time": 0, "offset": [0, 300]}, {"time": 0.5, "offset": [0, 0]}]}]}]
    })",
                                                               "Pinned.json");
    // Restored ahead of the first ASSERT, which would leave the function on failure and hand the
    // changed size to later tests.
    director->setDesignResolutionSize(before);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.lines().size(), 0u) << log.joined();
    struct Case {
        const char* path;
        Vec2 position;
        Size size;
    };
    // A pin is a fraction of the parent's size, and "position" is added to it. For "top" that is
    // (0.5 * 960, 1 * 1280) + (0, -10) = (480, 1270); for "corner", inside the 720 x 200 bar,
    // (720, 0) + (-5, 5) = (715, 5). "fill" takes the size of its parent, not of the window, and
    // "kept" has no pin, so its position stands as written.
    const Case cases[] = {{"", Vec2(0, 0), Size(960, 1280)},
                          {"top", Vec2(480, 1270), Size(720, 200)},
                          {"top/fill", Vec2(0, 0), Size(720, 200)},
                          {"top/corner", Vec2(715, 5), Size(0, 0)},
                          {"kept", Vec2(10, 20), Size(0, 0)}};
    for (const Case& c : cases) {
        // An empty path finds nothing, so the root's own case uses the root directly.
        Widget* widget = c.path[0] ? root->getWidgetByPath(c.path) : root.get();
        ASSERT_NE(widget, nullptr) << c.path;
        EXPECT_EQ(widget->getPosition(), c.position) << c.path;
        EXPECT_EQ(widget->getContentSize(), c.size) << c.path;
    }
    const LayoutTrack& track = root->getLayoutAnimations()->get("window_in")->getTracks().front();
    ASSERT_EQ(track.position.size(), 2u);
    // The offset is added to the pinned place: 1270 + 300 = 1570 at the start, then an offset of
    // zero brings the bar to rest at 1270.
    EXPECT_EQ(track.position[0].value, Vec2(480, 1570));
    EXPECT_EQ(track.position[1].value, Vec2(480, 1270));
}

// A damaged layout that asks for outsized memory (sides, fonts, texts, widget counts, the
// file itself) is refused before anything is built, with a line naming file, widget and key;
// one at the limits is built.
TEST(LayoutReaderTest, RefusesALayoutThatAsksForOutsizedMemory) {
    auto child = [](const std::string& fields) {
        return R"({"root": {"name": "r", "children": [{"name": "c", )" + fields + "}]}}";
    };
    // The root counts as a widget too, so this makes count + 1 of them. With a limit of 4096,
    // kMaxWidgets children are one too many, and kMaxWidgets - 1 just fit.
    auto children = [](int count) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            list += std::string(i ? "," : "") + "{}";
        }
        return R"({"root": {"name": "r", "children": [)" + list + "]}}";
    };
    const std::string longText(LayoutLimits::kMaxTextBytes + 1, 'a');
    struct Case {
        const char* what;
        std::string document;
        const char* logged; // Empty: the layout is built.
    };
    // Sizes are judged by magnitude: -9e9 is reported as 9e+09, while -4096 passes alongside 4096.
    // In the "huge file" case the comment string alone fills the allowed bytes, so the JSON around
    // it tips the document over.
    const std::vector<Case> cases = {
        {"huge size", child(R"("size": [100, 100000000])"), "widget 'c': key 'size' is 1e+08"},
        {"huge text area", child(R"("type": "Text", "area": [5000, 10])"), "key 'area' is 5000"},
        {"huge scroll area", child(R"("type": "ScrollView", "innerSize": -9e9)"),
         "key 'innerSize' is 9e+09"},
        {"huge atlas cell", child(R"("type": "AtlasLabel", "itemHeight": 70000)"),
         "key 'itemHeight'"},
        {"huge font", child(R"("type": "Text", "fontSize": 100000)"), "key 'fontSize' is 100000"},
        {"huge title font", child(R"("type": "Button", "titleFontSize": 1e30)"),
         "key 'titleFontSize'"},
        {"long text", child(R"("type": "Text", "text": ")" + longText + "\""), "holds 4097 bytes"},
        {"too many widgets", children(LayoutLimits::kMaxWidgets), "more than 4096 widgets"},
        {"huge file",
         R"({"comment": ")" + std::string(LayoutLimits::kMaxFileBytes, 'x') + R"(", "root": {}})",
         "over the 1048576 a layout may have"},
        {"at the limits",
         child(R"("type": "Text", "size": [4096, -4096], "fontSize": 512, "text": ")" +
               std::string(64, 'a') + "\""),
         ""},
        {"as many widgets as allowed", children(LayoutLimits::kMaxWidgets - 1), ""},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a line logged by an earlier document can't satisfy a
        // later one.
        LogCapture log;
        RefPtr<Widget> root = LayoutReader::createWidgetFromString(c.document, "Big.json");
        if (*c.logged == '\0') {
            EXPECT_NE(root, nullptr) << c.what << "\n" << log.joined();
            continue;
        }
        EXPECT_EQ(root, nullptr) << c.what;
        EXPECT_TRUE(log.contains("ui", c.logged)) << c.what << "\n" << log.joined();
        EXPECT_TRUE(log.contains("ui", "file 'Big.json'")) << c.what << "\n" << log.joined();
    }
}

TEST(LayoutReaderTest, AMissingFileGivesNullAndALine) {
    LogCapture log;
    EXPECT_EQ(LayoutReader::createWidgetFromFile("NoSuchLayout.json"), nullptr);
    EXPECT_TRUE(log.contains("ui", "NoSuchLayout.json"));
}

} // namespace
