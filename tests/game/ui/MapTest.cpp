/*
 * Drives the map screen as a player would: level signs and their states, scrolling, the header's
 * counters, unlocking, the scenes after a win, and the panels and key presses above it. The base
 * fixture builds a new map scene before each test, and derived fixtures choose the number of
 * levels or the shipped layouts in their constructors, which run before SetUp reads those choices.
 * A test changes state through setters, events or taps, lets frames or seconds pass and then reads
 * the screens' singletons. The waits matter, because panels, flights and the input block take time
 * to come and go.
 */
#include "ScreensFixture.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/core/ui/UtilScrollView.h"
#include "game/economy/Buff.h"
#include "game/economy/BuffReminderTimeChangeEvent.h"
#include "game/economy/Drop.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerBuffEffectEvent.h"
#include "game/economy/PlayerEnergyTimerChangeEvent.h"
#include "game/economy/PlayerLevelChangeEvent.h"
#include "game/economy/PlayerLevelWinEvent.h"
#include "game/ui/BackKey.h"
#include "game/ui/BuyGold.h"
#include "game/ui/BuyHealth.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/Main.h"
#include "game/ui/PanelStage.h"
#include "game/ui/Quit.h"
#include "game/ui/SelectButton.h"
#include "game/ui/SelectLevel.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UnlockPanel.h"
#include "game/ui/UnlockSucceed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace screens_test;

namespace {

class MapTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        if (!useShippedLayouts) {
            // The map keeps its signs clear of the header's parts, and the stand-in layout's
            // parts spread over the whole window: the shipped header (without its pictures,
            // so only its panels take room) keeps the signs where these tests tap them.
            auto header = engine::FileUtils::readFile(testing_support::sourceDir() +
                                                      "/publish/ui/Main_1.json");
            // A fatal failure in SetUp keeps the test body from running, so no test goes on
            // without the header it relies on.
            ASSERT_TRUE(header);
            // Must be in place before createScene below builds the header from it.
            engine::FileUtils::getInstance()->addMemoryFile("ui/Main_1.json", *header);
        }
        mapScene = Main::getInstance()->createScene(Main::kLayout);
        engine::SceneManager::getInstance()->replaceScene(mapScene);
        frames(2);
    }
    Main& main() { return *Main::getInstance(); }
    SelectLevel& map() { return *SelectLevel::getInstance(); }
    std::string header(const std::string& path) {
        auto* label = dynamic_cast<engine::LabelProtocol*>(main().headerChild(path));
        return label ? label->getString() : "<none>";
    }
    // Looks at the widget's own flag only, not at its parents; that is why the tests ask for
    // "Image_19" and for the timers inside it separately. A missing child counts as not shown.
    bool shown(const std::string& path) {
        engine::Widget* widget = main().headerChild(path);
        return widget && widget->isVisible();
    }
    // Set in SetUp and not updated when a test puts another scene in its place.
    engine::Scene* mapScene = nullptr;
};

class SixLevelMap : public MapTest {
protected:
    // Set in the constructor because SetUp, which runs later, already builds the map from it.
    SixLevelMap() { levelCount = 6; }
};

TEST_F(SixLevelMap, HasOneButtonBeyondTheLastLevelAndTheCloudAboveIt) {
    ASSERT_EQ(map().getButtonCount(), 7);
    SelectButton* extra = map().getButtonWithName("7");
    ASSERT_NE(extra, nullptr);
    // The seventh sign has no level behind it: it carries the next number and state -2, the look
    // of a level not reached.
    EXPECT_EQ(extra->getLevel(), nullptr);
    EXPECT_EQ(extra->getNumberLabel()->getString(), "7");
    EXPECT_EQ(extra->getShownState(), -2);
    EXPECT_EQ(extra->getImageButton()->getNormalFile(), "publish/ui/button_LevelPoint-2.png");
    EXPECT_EQ(extra->getNumberLabel()->getCharMapFile(), "publish/ui/number_LevelPoint-2.png");
    // Signs rise by 200 from one place to the next, so the seventh stands at 7 * 200 = 1400.
    EXPECT_EQ(extra->getPosition(), engine::Vec2(100 + 1 * 200, 1400));
    EXPECT_EQ(map().getCloud()->getPosition(), engine::Vec2(0, 1400 + 20));
    // The area ends 450 above the last sign: 1400 + 450 = 1850.
    EXPECT_EQ(main().getScrollView()->getScrollArea().height, 1400 + 450);
}

class TallMap : public MapTest {
protected:
    // With the extra sign this makes 101, so the last two numbers have three digits.
    TallMap() { levelCount = 100; }
};

TEST_F(TallMap, TilesReachTheTopAndEveryPostStandsOnItsPlace) {
    // The last place is 101 * 200 = 20200, the map 450 higher: taller than three rounds of the
    // eight repeating tiles.
    const float top = 20200 + SelectLevel::kAreaAboveLastButton;
    const auto& tiles = map().getBackground()->getChildren();
    ASSERT_FALSE(tiles.empty());
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Tiles are 640 high and the first stands at 640, not at 0.
        EXPECT_EQ(tiles[i]->getPosition(), engine::Vec2(0, 640.0f * float(i + 1))) << i;
    }
    // The two checks together allow exactly one count. The top is 20200 + 450 = 20650; tile 32
    // stands at 20480 and reaches 21120, so 31 tiles would leave a gap and a tile 33 would lie
    // wholly above the map.
    EXPECT_GE(tiles.back()->getPositionY() + 640, top);
    EXPECT_LT(tiles.back()->getPositionY(), top);
    for (int index = 0; index < map().getButtonCount(); ++index) {
        // Places count from 0, sign names from 1.
        SelectButton* button = map().getButtonWithName(std::to_string(index + 1));
        ASSERT_NE(button, nullptr);
        // The picture's post is 38 units into it: the foot lands on the place's post point.
        engine::Vec2 picture = map().convertToNodeSpace(
            button->getImageButton()->convertToWorldSpace(engine::Vec2(38, 0)));
        // Both points are in the map's own space, so they can be compared whatever the scroll
        // position.
        engine::Vec2 post = map().getPointOfLevel(index) + SelectButton::kPostOffset;
        EXPECT_NEAR(picture.x, post.x, 0.01) << index + 1;
        EXPECT_NEAR(picture.y, post.y, 0.01) << index + 1;
        // Glyphs are 26 wide; three digits would overflow the sign's face and are narrowed.
        engine::TextAtlas* number = button->getNumberLabel();
        // One digit gives 26 and two give 52. Three would be 78 and are scaled down to 56, so the
        // width is measured after scaling.
        const float shown = index + 1 < 100 ? 26.0f * float(std::to_string(index + 1).size()) : 56;
        EXPECT_FLOAT_EQ(number->getContentSize().width * number->getScale(), shown) << index + 1;
    }
}

TEST_F(MapTest, EachButtonShowsItsLevelsState) {
    struct Case {
        int star;
        const char* button;
        const char* star_picture; // Null: no star.
        const char* font;
        bool ripple;
    };
    // The font number does not simply follow the stars: one star uses font 2 and two stars use
    // font 1, and the locked state -1 shares the font of -2. Only state 0, open but not won, has
    // the ripple.
    const Case cases[] = {
        {-2, "publish/ui/button_LevelPoint-2.png", nullptr, "publish/ui/number_LevelPoint-2.png",
         false},
        {-1, "publish/ui/pic_LevelSelectLock.png", nullptr, "publish/ui/number_LevelPoint-2.png",
         false},
        {0, "publish/ui/button_LevelPoint0.png", nullptr, "publish/ui/number_LevelPoint0.png",
         true},
        {1, "publish/ui/button_LevelPoint1.png", "", "publish/ui/number_LevelPoint2.png", false},
        {2, "publish/ui/button_LevelPoint2.png", "", "publish/ui/number_LevelPoint1.png", false},
        {3, "publish/ui/button_LevelPoint3.png", "", "publish/ui/number_LevelPoint3.png", false},
    };
    for (const Case& c : cases) {
        setStar(10005, c.star);
        // The star is stored first and announced afterwards, so the level and the event agree when
        // the sign redraws.
        PlayerLevelChangeEvent::create(*LevelManager::getInstance(), 10005, c.star, 0)->happen();
        SelectButton* button = map().getButtonOfLevel(10005);
        EXPECT_EQ(button->getImageButton()->getNormalFile(), c.button) << c.star;
        // Only whether star_picture is null counts here; no picture name is compared.
        EXPECT_EQ(button->getStar()->isVisible(), c.star_picture != nullptr) << c.star;
        EXPECT_EQ(button->getNumberLabel()->getCharMapFile(), c.font) << c.star;
        EXPECT_EQ(button->hasEffect(), c.ripple) << c.star;
        // The number stays the same in every state, the locked ones included.
        EXPECT_EQ(button->getNumberLabel()->getString(), "5");
    }
}

TEST_F(MapTest, TheHeaderFollowsEnergyAndItsCountdown) {
    // 10 is a full count: no countdown is shown, and no button for getting more.
    setEnergy(10);
    EXPECT_FALSE(shown("Image_19"));
    EXPECT_FALSE(shown("healthbutton/addhealth"));
    EXPECT_EQ(header("healthbutton/healthlabel"), "10");

    // Bought hearts above the maximum: the clock may run, but nothing is on its way.
    setEnergy(14);
    PlayerEnergyTimerChangeEvent::create(1199)->happen();
    EXPECT_FALSE(shown("Image_19"));
    EXPECT_EQ(header("healthbutton/healthlabel"), "14");

    // One below the maximum is enough to bring up the countdown: 1199 = 19 * 60 + 59, shown as 19
    // and 59. The button for more energy stays hidden as long as any is left.
    setEnergy(9);
    PlayerEnergyTimerChangeEvent::create(1199)->happen();
    EXPECT_TRUE(shown("Image_19"));
    EXPECT_TRUE(shown("Image_19/healthtimer"));
    EXPECT_FALSE(shown("Image_19/healthtimer24hours"));
    EXPECT_EQ(header("Image_19/healthtimer/min"), "19");
    EXPECT_EQ(header("Image_19/healthtimer/second"), "59");
    EXPECT_EQ(header("healthbutton/healthlabel"), "9");
    EXPECT_FALSE(shown("healthbutton/addhealth"));

    setEnergy(0);
    PlayerEnergyTimerChangeEvent::create(65)->happen();
    EXPECT_TRUE(shown("healthbutton/addhealth"));
    // 65 seconds are 1 minute and 5 seconds; both fields are padded to two digits.
    EXPECT_EQ(header("Image_19/healthtimer/min"), "01");
    EXPECT_EQ(header("Image_19/healthtimer/second"), "05");
}

TEST_F(MapTest, UnderTheUnlimitedEnergyBuffTheHeaderShowsTheSignAndHoursMinutesSeconds) {
    // A full and a partly used count: under the buff the plate must show in both, though a full
    // count hides it otherwise.
    for (int energy : {10, 3}) {
        setEnergy(energy);
        // Applied in the first round only; in the second the buff is still there.
        if (!Player::getInstance()->getBuff(1)) {
            PlayerBuffEffectEvent::create(Buff::createBuff({1, 7200}).get())->happen();
        }
        // 3725.7 = 1 * 3600 + 2 * 60 + 5.7. The fraction is cut off and not rounded, so the
        // seconds read 05.
        BuffReminderTimeChangeEvent::create(3725.7f)->happen();
        // Two characters in place of the number. They come right after '9' in ASCII, so an atlas
        // font that begins at '0' has them just behind its digits.
        EXPECT_EQ(header("healthbutton/healthlabel"), ":;") << energy;
        EXPECT_TRUE(shown("Image_19")) << energy;
        EXPECT_TRUE(shown("Image_19/healthtimer24hours")) << energy;
        EXPECT_FALSE(shown("Image_19/healthtimer")) << energy;
        EXPECT_EQ(header("Image_19/healthtimer24hours/AtlasLabel_24"), "01");
        EXPECT_EQ(header("Image_19/healthtimer24hours/AtlasLabel_24_0"), "02");
        EXPECT_EQ(header("Image_19/healthtimer24hours/AtlasLabel_24_1"), "05");
    }
}

TEST_F(MapTest, ALockedLevelOpensOnlyWithEnoughStars) {
    // Level 10004 needs 4 stars.
    setStar(10004, -1);
    PlayerLevelChangeEvent::create(*LevelManager::getInstance(), 10004, -1, 0)->happen();
    setStar(10001, 3);
    tap(map().getButtonOfLevel(10004)->getImageButton());
    // Long enough for the panel to open and its bar to run up to the target; 3 of the 4 stars make
    // 75 percent.
    wait(1.5f);
    EXPECT_TRUE(UnlockPanel::getInstance()->isBuilt());
    EXPECT_FALSE(UnlockSucceed::getInstance()->isBuilt());
    EXPECT_EQ(UnlockPanel::getInstance()->getTargetPercent(), 75);
    EXPECT_EQ(UnlockPanel::getInstance()->getShownPercent(), 75);
    // A tap with too few stars must leave the sign locked.
    EXPECT_EQ(map().getButtonOfLevel(10004)->getShownState(), -1);
    tap(UnlockPanel::getInstance()->child("node/close"));
    settle();
    EXPECT_FALSE(UnlockPanel::getInstance()->isBuilt());

    // 3 + 1 stars now reach the 4 needed, so the same tap skips the progress panel and opens the
    // success panel.
    setStar(10002, 1);
    tap(map().getButtonOfLevel(10004)->getImageButton());
    settle();
    EXPECT_FALSE(UnlockPanel::getInstance()->isBuilt());
    ASSERT_TRUE(UnlockSucceed::getInstance()->isBuilt());
    tap(UnlockSucceed::getInstance()->child("node/continue"));
    settle();
    EXPECT_TRUE(played("103_level_unlock.mp3"));
    // The level goes from -1 to 0, open but not won, in the stored level as well as on the sign.
    EXPECT_EQ(LevelManager::getInstance()->getLevelByLevelId(10004)->getStar(), 0);
    EXPECT_EQ(map().getButtonOfLevel(10004)->getShownState(), 0);
}

TEST_F(MapTest, ASecondWinFliesOneEnergyToTheHeader) {
    // Stars from before make the coming win a repeated one, which is what sends the energy flying.
    setStar(10001, 2);
    setEnergy(9);
    PlayerLevelWinEvent::create(*LevelManager::getInstance(), 10001, 2500)->happen();
    ASSERT_NE(main().getKeptWinEvent(), nullptr);
    // The player has the energy at once. The header still says 9 until the particle arrives, so
    // the two differ during the flight.
    EXPECT_EQ(energy(), 10);
    main().showGetHealthyAndGold();
    EXPECT_TRUE(InputBlocker::isBlocked());
    // The kept event is used up by showing it, so a second call has nothing to show again.
    EXPECT_EQ(main().getKeptWinEvent(), nullptr);
    ASSERT_NE(mapScene->getChildByTag(Main::kEnergyParticleTag), nullptr);
    EXPECT_EQ(mapScene->getChildByTag(Main::kGoldParticleTag), nullptr);
    EXPECT_EQ(header("healthbutton/healthlabel"), "9");
    // The two waits bracket the arrival: still 9 after 0.9 s, 10 and the particle gone after 1.1
    // s.
    wait(0.9f);
    EXPECT_EQ(header("healthbutton/healthlabel"), "9");
    wait(0.2f);
    EXPECT_EQ(header("healthbutton/healthlabel"), "10");
    EXPECT_EQ(mapScene->getChildByTag(Main::kEnergyParticleTag), nullptr);
    // The input block outlasts the flight; it must be gone 3.6 s after the start.
    wait(2.5f);
    EXPECT_FALSE(InputBlocker::isBlocked());
}

TEST_F(MapTest, AFirstWinFliesNothing) {
    // No stars are set beforehand, so this counts as the level's first win.
    PlayerLevelWinEvent::create(*LevelManager::getInstance(), 10001, 2500)->happen();
    main().showGetHealthyAndGold();
    EXPECT_EQ(mapScene->getChildByTag(Main::kEnergyParticleTag), nullptr);
}

TEST_F(MapTest, TheScarecrowWalksToTheNextLevelWhichThenOpensWhenAsked) {
    setStar(10001, 3);
    setStar(10002, 3);
    setStar(10003, 0);
    PlayerLevelWinEvent::create(*LevelManager::getInstance(), 10003, 2500)->happen();
    // Winning 10003 is what opens 10004; no star is set for it here.
    EXPECT_EQ(LevelManager::getInstance()->getFirstOpenAndUnlockedLevelId(), 10004);
    main().setNextLevelId(10004);
    main().setNextLevel(true);
    main().showGetHealthyAndGold();
    // The level's panel must wait for the walk: not open after 1.1 s, open after 3.2 s.
    wait(1.1f);
    EXPECT_FALSE(LevelInfo::getInstance()->isBuilt());
    wait(2.1f);
    // The map may be without the figure; the rest of the sequence has to work either way.
    if (engine::Armature* scarecrow = map().getScarecrow()) {
        EXPECT_EQ(scarecrow->getPosition(), map().getScarecrowPlace());
    }
    EXPECT_TRUE(LevelInfo::getInstance()->isBuilt());
    EXPECT_EQ(LevelInfo::getInstance()->getLevelId(), 10004);
    // The request to open the next level is cleared once it is met, so it does not open again on a
    // later visit.
    EXPECT_FALSE(main().getIsNextLevel());
    EXPECT_FALSE(InputBlocker::isBlocked());
}

TEST_F(MapTest, EnteringTheMapWithANextLevelScrollsBetweenItAndTheOneBefore) {
    // Buttons 9 and 10 sit at y 1800 and 2000: the midpoint is 1900.
    main().setNextLevelId(10010);
    main().scrollToLevel();
    // The point 60 above the midpoint lands at 4/7 of the window's height, about 731. The view
    // therefore moves by 1960 - 731, roughly 1229, downwards.
    const float low = 1280.0f * 4 / 7;
    EXPECT_FLOAT_EQ(main().getScrollView()->getPosition().y, -(1900 + 60 - low));
    // Signs 1 and 2 stand at 200 and 400, midpoint 300. 300 + 60 - 731 is negative, so the
    // position is held at 0 and the map does not leave its lower end.
    main().setNextLevelId(10002);
    main().scrollToLevel();
    EXPECT_FLOAT_EQ(main().getScrollView()->getPosition().y, 0.0f);
}

// The falling leaves drift over the map, never over a pop-up opened on it.
TEST_F(MapTest, PopUpsOpenOverTheFallingLeaves) {
    BuyGold::show();
    wait(0.6f);
    engine::Node* panel = BuyGold::getInstance()->getWidget();
    ASSERT_NE(panel, nullptr);
    // Puts the children in drawing order; only then does a higher index mean drawn later.
    mapScene->sortAllChildren();
    int leaves = -1;
    int shop = -1;
    const auto& children = mapScene->getChildren();
    for (int i = 0; i < int(children.size()); ++i) {
        if (dynamic_cast<engine::ParticleSystem*>(children[size_t(i)].get())) {
            // Later matches overwrite earlier ones, so this ends as the last particle system, and
            // a shop behind that index is above them all.
            leaves = i;
        }
        if (children[size_t(i)].get() == panel) {
            shop = i;
        }
    }
    ASSERT_GE(leaves, 0);
    ASSERT_GE(shop, 0);
    EXPECT_LT(leaves, shop) << "the leaves are drawn after the shop";
}

// The shipped header over a map of won levels, its countdown showing (the header at its
// largest).
class ShippedHeaderMap : public MapTest {
protected:
    ShippedHeaderMap() {
        useShippedLayouts = true;
        levelCount = 24;
    }
    // Turns a box in a node's own space into one in world space from two opposite corners. Taking
    // the minimum and the absolute difference keeps the size positive when a negative scale swaps
    // the corners: x values of 300 and 220 give an origin of 220 and a width of 80. A rotated node
    // would not be covered by this.
    static engine::Rect worldBox(const engine::Node* node, engine::Rect local) {
        const engine::Vec2 a = node->convertToWorldSpace(local.origin);
        const engine::Vec2 b = node->convertToWorldSpace(
            local.origin + engine::Vec2(local.size.width, local.size.height));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                            std::abs(b.y - a.y));
    }
    static engine::Rect boxOf(const engine::Node* node) {
        return worldBox(
            node, engine::Rect(0, 0, node->getContentSize().width, node->getContentSize().height));
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap: 0 to 100 and
    // 100 to 150 are apart.
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() &&
               a.getMinY() < b.getMaxY() && b.getMinY() < a.getMaxY();
    }
    // The plates of the header and what hangs from them, as drawn.
    std::vector<engine::Rect> plates() {
        std::vector<engine::Rect> out;
        for (const char* path :
             {"healthbutton", "starbutton", "goldbutton", "goldbutton/addgold", "Image_19"}) {
            engine::Widget* plate = main().headerChild(path);
            // Hidden plates take no room and are left out, so the test first makes sure that the
            // countdown's plate is shown.
            if (plate && plate->isVisible()) {
                out.push_back(boxOf(plate));
            }
        }
        return out;
    }
    // The sign's picture and its stars, as drawn.
    static std::vector<engine::Rect> signOf(SelectButton* button) {
        // The picture must come first: the test takes front() as the place to tap.
        std::vector<engine::Rect> out{boxOf(button->getImageButton())};
        if (button->getStar()->isVisible()) {
            out.push_back(boxOf(button->getStar()));
        }
        return out;
    }
    // Shown, in the drawing and to the touches: itself and all it stands on.
    static bool shownAndTappable(SelectButton* button) {
        // Climbs to the scene, because a hidden parent hides the sign although its own flag still
        // says visible.
        for (engine::Node* node = button->getImageButton(); node; node = node->getParent()) {
            if (!node->isVisible()) {
                return false;
            }
        }
        return button->getImageButton()->isTouchEnabled() && button->getOpacity() > 0;
    }
    // A touch down and up at a point of the window.
    void tapAt(const engine::Vec2& point) {
        // Goes through the dispatcher and not straight to a button, so whatever lies at that point
        // gets the touch, as it would from a finger. The wait gives a panel time to appear.
        auto* input = engine::EventDispatcher::getInstance();
        input->dispatchTouch(engine::TouchPhase::Began, 0, point);
        input->dispatchTouch(engine::TouchPhase::Ended, 0, point);
        wait(0.3f);
    }
};

TEST_F(ShippedHeaderMap, NoShownSignReachesUnderTheHeaderWhereverTheMapScrolls) {
    for (const engine::Size& win : {engine::Size(720, 1280), engine::Size(720, 1560)}) {
        engine::Director::getInstance()->setDesignResolutionSize(win);
        // The screen is a singleton and would keep the layout made for the former window size, so
        // it is released before the scene is built again.
        Main::releaseInstance();
        std::vector<int> ids;
        LevelManager::getInstance()->getSortedLevelIds(ids);
        for (int id : ids) {
            // Won levels show their stars, which adds a second box to the sign for the overlap
            // check.
            setStar(id, 3);
        }
        engine::SceneManager::getInstance()->replaceScene(
            Main::getInstance()->createScene(Main::kLayout));
        // Below the maximum of 10, so the countdown's plate is part of the header.
        setEnergy(5);
        wait(1.5f);
        ASSERT_TRUE(shown("Image_19"));
        const std::vector<engine::Rect> header = plates();
        ASSERT_EQ(header.size(), 5u);
        int keptOut = 0;
        bool tappedUnderHeader = false;
        UtilScrollView* view = main().getScrollView();
        // Runs one step past the border, so the far end is reached even when the border is no
        // multiple of 25: for 60 the steps are 0, 25, 50 and 75.
        for (float v = 0; v <= view->getMaxBorder() + 25; v += 25) {
            view->jumpToPoint(v);
            // One frame lets the map decide again which signs to hide.
            frames(1);
            for (int i = 0; i < map().getButtonCount(); ++i) {
                SelectButton* button = map().getButtonWithName(std::to_string(i + 1));
                const std::vector<engine::Rect> sign = signOf(button);
                const engine::Rect* under = nullptr;
                for (const engine::Rect& part : sign) {
                    for (const engine::Rect& plate : header) {
                        // Points into header, which must stay unchanged while under is in use.
                        // With several plates over the sign the last one found is kept.
                        under = overlap(part, plate) ? &plate : under;
                    }
                }
                if (!under) {
                    continue;
                }
                ASSERT_FALSE(shownAndTappable(button))
                    << "sign " << i + 1 << " under the header at " << v << " in " << win.width
                    << "x" << win.height;
                ++keptOut;
                // A tap on the plate, where the sign's picture lies under it, opens nothing.
                const engine::Rect& image = sign.front();
                // Starts from the picture's centre and pulls it at least 1 unit inside the plate:
                // a centre at x 300 and a plate from 320 to 400 give 321.
                const engine::Vec2 point(std::clamp(image.origin.x + image.size.width / 2,
                                                    under->getMinX() + 1, under->getMaxX() - 1),
                                         std::clamp(image.origin.y + image.size.height / 2,
                                                    under->getMinY() + 1, under->getMaxY() - 1));
                // The plate may touch only the star, and then the point lies outside the picture
                // and the tap would show nothing. One tap for each window size is enough.
                if (!tappedUnderHeader && image.containsPoint(point)) {
                    tappedUnderHeader = true;
                    tapAt(point);
                    EXPECT_FALSE(LevelInfo::getInstance()->isBuilt()) << "sign " << i + 1;
                }
            }
        }
        // The scroll did bring signs under the header, and one was tapped there.
        EXPECT_GT(keptOut, 0) << win.width << "x" << win.height;
        EXPECT_TRUE(tappedUnderHeader) << win.width << "x" << win.height;
    }
}

// The quit question opens over a lesson's text board that waits on the map.
TEST_F(ShippedHeaderMap, TheQuitQuestionStandsOverALessonsBoard) {
    Tutorial::getInstance()->showTextBoard("Tap the first level", engine::Vec2(0.5f, 0.3f));
    wait(0.6f);
    ASSERT_EQ(BackKey::press(), BackKey::Outcome::kAskedToQuit);
    wait(0.6f);
    ASSERT_TRUE(Quit::getInstance()->isBuilt());
    mapScene->sortAllChildren();
    const auto& children = mapScene->getChildren();
    // Gives a child's place in drawing order. A node that is not among the children gives the
    // number of children, which is why both places are first checked against the size.
    auto place = [&children](engine::Node* node) {
        return std::find_if(children.begin(), children.end(),
                            [node](const auto& child) { return child.get() == node; }) -
               children.begin();
    };
    const auto board = place(Tutorial::getInstance()->getWidget());
    const auto question = place(Quit::getInstance()->getWidget());
    ASSERT_LT(board, long(children.size()));
    ASSERT_LT(question, long(children.size()));
    EXPECT_GT(question, board) << "the lesson's board is drawn over the question";
    // The board belongs to a singleton, so it is closed here and not left open behind the test.
    Tutorial::getInstance()->close();
}

// Escape, as the desktop's window delivers it: the top panel closes first; with none left the
// map asks before the game ends, and Escape again (or "no") takes the question away.
TEST_F(MapTest, EscapeClosesTheTopPanelThenAsksBeforeTheGameEnds) {
    // Sends press and release, then waits for the opening or closing panel to finish, since its
    // buttons are off while it moves.
    auto escape = [this] {
        engine::EventDispatcher::getInstance()->dispatchKey(engine::KeyCode::ESCAPE, true);
        engine::EventDispatcher::getInstance()->dispatchKey(engine::KeyCode::ESCAPE, false);
        wait(0.6f);
    };
    BuyHealth::show(10);
    wait(0.6f);
    escape();
    EXPECT_FALSE(BuyHealth::getInstance()->isBuilt());
    // Asks for an existing instance first, so the check does not itself create the quit panel.
    EXPECT_FALSE(Quit::getInstanceIfAny() && Quit::getInstance()->isBuilt());
    escape();
    ASSERT_TRUE(Quit::getInstance()->isBuilt());
    // Asking must not end the game yet; that is left to the answer.
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());
    escape();
    EXPECT_FALSE(Quit::getInstance()->isBuilt());
    // Brings the question up once more, this time to take it away by its "no" button.
    escape();
    tap(Quit::getInstance()->child("no"));
    wait(0.6f);
    EXPECT_FALSE(Quit::getInstance()->isBuilt());
    // While the question animates in, a second press does nothing (its buttons are off).
    EXPECT_EQ(BackKey::press(), BackKey::Outcome::kAskedToQuit);
    EXPECT_EQ(BackKey::press(), BackKey::Outcome::kNothing);
    wait(0.6f);
    // After the animation the question is closed like another panel, and the key reports that
    // instead of asking again.
    EXPECT_EQ(BackKey::press(), BackKey::Outcome::kClosedPanel);
    wait(0.6f);
}

} // namespace
