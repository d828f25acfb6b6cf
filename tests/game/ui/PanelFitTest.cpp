/*
 * Opens the game's panels one after another at three drawing sizes and checks that their visible
 * buttons, switches and texts lie within the window. A case opens its panel and waits for it to
 * come to rest; collect() then gathers the parts, worldBox() puts them in window coordinates and
 * expectInside() compares them with the window. Panels and battle are singletons shared by the
 * cases, so a case closes its panel and destroys the battle before the next one opens. Layouts
 * that cannot be read from publish/ui are left out, and a test that finds nothing to check is
 * skipped, not passed.
 */
#include "ScreensFixture.h"

#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/battle/model/Battle.h"
#include "game/ui/BuyGold.h"
#include "game/ui/BuyHealth.h"
#include "game/ui/BuyItemShop.h"
#include "game/ui/BuyMove.h"
#include "game/ui/BuyScoop.h"
#include "game/ui/BuyTime.h"
#include "game/ui/Failed.h"
#include "game/ui/GiftBox.h"
#include "game/ui/GiftBoxFree.h"
#include "game/ui/Help.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/Loading.h"
#include "game/ui/Main.h"
#include "game/ui/NoEnoughGold.h"
#include "game/ui/Options.h"
#include "game/ui/Pause.h"
#include "game/ui/Success.h"
#include "game/ui/UnlockPanel.h"
#include "game/ui/UnlockSucceed.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace screens_test;

namespace {

// The drawing sizes of the three screens (the design width kept on tall screens, the height
// on wide ones): 720 x 1280, 1080 x 2340 and 1536 x 2048.
const engine::Size kScreens[] = {{720, 1280}, {720, 1560}, {960, 1280}};

// Every shown button, switch and text of a tree, with where it lies in the window.
void collect(engine::Widget* widget, std::vector<engine::Widget*>& out) {
    // Returning here drops the whole subtree, so a child whose own flag says visible is not
    // collected under a hidden parent.
    if (!widget->isVisible()) {
        return;
    }
    // Pictures and plain containers are walked through but not collected, so a background wider
    // than the window does not fail the check.
    if (dynamic_cast<engine::Button*>(widget) || dynamic_cast<engine::CheckBox*>(widget) ||
        dynamic_cast<engine::Text*>(widget) || dynamic_cast<engine::TextAtlas*>(widget)) {
        out.push_back(widget);
    }
    // The walk goes on below a collected widget too, so a text on a button is checked on its own.
    // A child that is no widget ends the walk on that branch.
    for (const auto& child : widget->getChildren()) {
        if (auto* w = dynamic_cast<engine::Widget*>(child.get())) {
            collect(w, out);
        }
    }
}

engine::Rect worldBox(engine::Widget* widget) {
    const engine::AffineTransform world = widget->getNodeToWorldTransform();
    const engine::Size size = widget->getContentSize();
    engine::Vec2 a = world.apply(engine::Vec2(0, 0));
    engine::Vec2 b = world.apply(engine::Vec2(size.width, size.height));
    // Two opposite corners give the box as long as the widget is scaled, mirrored or turned by
    // quarter turns. Minimum and absolute value keep a mirrored one valid: corners at x 300 and
    // 200 give a left edge of 200 and a width of 100.
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                        std::abs(b.y - a.y));
}

std::string pathOf(engine::Widget* widget) {
    std::string path = widget->getName();
    // Names are put in front while climbing, so the path reads from the topmost widget down. The
    // first parent that is no widget, such as the scene, ends it.
    for (engine::Node* up = widget->getParent(); up && dynamic_cast<engine::Widget*>(up);
         up = up->getParent()) {
        path = up->getName() + "/" + path;
    }
    return path;
}

class PanelFitTest : public ScreensTest {
protected:
    // Set in the constructor because gtest runs that before SetUp().
    PanelFitTest() { useShippedLayouts = true; }

    static bool shipped(const std::string& layout) {
        return engine::FileUtils::readFile(testing_support::sourceDir() + "/publish/ui/" + layout)
            .has_value();
    }

    void expectInside(engine::Widget* root, const engine::Size& win, const std::string& what) {
        // ASSERT_NE leaves this helper only, so after a null root the calling test still goes on
        // to its next case.
        ASSERT_NE(root, nullptr) << what;
        std::vector<engine::Widget*> parts;
        collect(root, parts);
        // With no parts the loop below would pass without having compared anything.
        EXPECT_FALSE(parts.empty()) << what;
        for (engine::Widget* part : parts) {
            const engine::Rect box = worldBox(part);
            // One unit of slack on each side absorbs rounding: at a width of 720 a right edge of
            // 721 passes and 721.5 fails.
            EXPECT_TRUE(box.getMinX() >= -1 && box.getMinY() >= -1 &&
                        box.getMaxX() <= win.width + 1 && box.getMaxY() <= win.height + 1)
                << what << " at " << win.width << " x " << win.height << ": " << pathOf(part)
                << " at (" << box.getMinX() << ", " << box.getMinY() << ") to (" << box.getMaxX()
                << ", " << box.getMaxY() << ")";
        }
    }
};

TEST_F(PanelFitTest, NoButtonOrTextOfAPanelLiesOffScreen) {
    struct Case {
        const char* layout;
        std::function<void()> open;
        std::function<ButtonPanel*()> panel;
    };
    // The panel is fetched by a function so that it is looked up after open() has run. The
    // BuyScoop case opens through BuyItemShop, which leads to the BuyScoop panel for item 10002.
    const Case cases[] = {
        {"LevelInfo.json", [] { LevelInfo::show(10001); },
         [] { return (ButtonPanel*)LevelInfo::getInstance(); }},
        {"Success.json",
         [this] {
             startBattle(10001, 4);
             Battle::getInstance()->setScore(5000);
             Success::show();
         },
         [] { return (ButtonPanel*)Success::getInstance(); }},
        {"Failed.json",
         [this] {
             startBattle(10001, 3);
             Failed::show();
         },
         [] { return (ButtonPanel*)Failed::getInstance(); }},
        {"ReliveMove.json",
         [this] {
             startBattle(10001, 3);
             BuyMove::show();
         },
         [] { return (ButtonPanel*)BuyMove::getInstance(); }},
        {"ReliveTime.json",
         [this] {
             startBattle(10004, 3);
             BuyTime::show();
         },
         [] { return (ButtonPanel*)BuyTime::getInstance(); }},
        {"GiftBoxFree.json", [] { GiftBoxFree::show(false, 10001); },
         [] { return (ButtonPanel*)GiftBoxFree::getInstance(); }},
        {"GiftBox.json", [] { GiftBox::show(3012, 10007, false, false); },
         [] { return (ButtonPanel*)GiftBox::getInstance(); }},
        {"BuyHealth.json", [] { BuyHealth::show(10); },
         [] { return (ButtonPanel*)BuyHealth::getInstance(); }},
        {"BuyGold.json", [] { BuyGold::show(); },
         [] { return (ButtonPanel*)BuyGold::getInstance(); }},
        {"BuyScoop.json", [] { BuyItemShop::showForItem(10002); },
         [] { return (ButtonPanel*)BuyScoop::getInstance(); }},
        {"NoEnoughGold.json", [] { NoEnoughGold::show(); },
         [] { return (ButtonPanel*)NoEnoughGold::getInstance(); }},
        {"Pause.json",
         [this] {
             startBattle(10001);
             Pause::show();
         },
         [] { return (ButtonPanel*)Pause::getInstance(); }},
        {"Help.json", [] { Help::show(); }, [] { return (ButtonPanel*)Help::getInstance(); }},
        {"Unlock.json", [] { UnlockPanel::show(3, 4); },
         [] { return (ButtonPanel*)UnlockPanel::getInstance(); }},
        {"UnlockSucceed.json", [] { UnlockSucceed::show(10004); },
         [] { return (ButtonPanel*)UnlockSucceed::getInstance(); }},
    };
    std::vector<std::string> missing;
    for (const engine::Size& win : kScreens) {
        // The size is set before a case opens its panel, so the panel is laid out for this screen.
        engine::Director::getInstance()->setDesignResolutionSize(win);
        for (const Case& c : cases) {
            if (!shipped(c.layout)) {
                // Noted on the first screen only; otherwise a missing layout would be listed three
                // times.
                if (win == kScreens[0]) {
                    missing.push_back(c.layout);
                }
                continue;
            }
            c.open();
            // Long enough for the in-animation to end; a part measured on its way in could still
            // lie outside.
            wait(1.5f);
            ButtonPanel* panel = c.panel();
            expectInside(panel->getWidget(), win, c.layout);
            panel->windowOutAction();
            wait(0.5f);
            // Runs after cases without a battle too, so no battle carries over into the next case.
            Battle::destoryInstance();
        }
    }
    std::string list;
    for (const auto& name : missing) {
        list += " " + name;
    }
    // Nothing was checked in this case, so the test reports a skip instead of a pass.
    if (missing.size() == std::size(cases)) {
        GTEST_SKIP() << "no panel layout shipped yet";
    }
    if (!missing.empty()) {
        // Some layouts were checked, so the test keeps its result and names the rest in the test
        // report and on the console.
        RecordProperty("not_shipped", list);
        std::printf("layouts not shipped yet, not checked:%s\n", list.c_str());
    }
}

TEST_F(PanelFitTest, NoButtonOrTextOfTheMapHeaderOrOptionBarLiesOffScreen) {
    if (!shipped("Main_1.json") || !shipped("Options.json")) {
        GTEST_SKIP() << "Main_1.json or Options.json not shipped yet";
    }
    for (const engine::Size& win : kScreens) {
        engine::Director::getInstance()->setDesignResolutionSize(win);
        // The map is a singleton; releasing it makes createScene() build it anew for the size just
        // set.
        Main::releaseInstance();
        engine::Scene* map = Main::getInstance()->createScene(Main::kLayout);
        engine::SceneManager::getInstance()->replaceScene(map);
        wait(1.5f);
        expectInside(Main::getInstance()->getHeader(), win, "Main_1.json");
        // The option bar is not opened here, so it has to come up with the map scene.
        expectInside(Options::getInstance()->getWidget(), win, "Options.json");
    }
}

} // namespace
