// The HUD, the banners and the announcement on a fixture level, with a small HUD layout in
// memory that holds the children the HUD looks up.
#include "BattleScreenFixture.h"

#include "engine/io/FileUtils.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/ui/Widget.h"
#include "game/battle/flow/CountDownEvent.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleComboChangeEvent.h"
#include "game/battle/model/BattleEffectiveExchangeCellEvent.h"
#include "game/battle/model/BattleRemainderTargetChangeEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/battle/view/BattleEjectLayer.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/EjectAnimationLayer.h"
#include "game/core/EventCenter.h"
#include "game/core/ProcessActionManager.h"
#include "game/ui/Fight.h"
#include "game/ui/Prompt.h"
#include "game/ui/TipMoveLeft.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The tests and the HUD reach widgets by slash-separated path, such as limitpanel/move/moves, so
// both the names and the nesting matter. Two labels are called targetnumber1 and only their parent
// panels tell them apart. The x of 300 on progressbg is the base of the star positions checked
// below, so moving it changes those expectations.
const char* kHudLayout =
    R"({"root": {"type": "Panel", "name": "root", "size": [720, 1280], "children": [
  {"type": "Panel", "name": "limitpanel", "children": [
    {"type": "Panel", "name": "move", "children": [{"type": "Text", "name": "moves", "text": "0"}]}]},
  {"type": "Panel", "name": "steppanel", "children": [{"type": "Text", "name": "targetscore"}]},
  {"type": "Panel", "name": "cancelicepanel", "children": [
    {"type": "Panel", "name": "targetframe", "size": [60, 60]},
    {"type": "Text", "name": "targetnumber1"}]},
  {"type": "Panel", "name": "collectpanel", "children": [
    {"type": "Panel", "name": "collect1panel", "children": [
      {"type": "Panel", "name": "targetframe1", "size": [60, 60]},
      {"type": "Text", "name": "targetnumber1"}]}]},
  {"type": "Panel", "name": "imagetop", "children": [
    {"type": "Panel", "name": "progressbg", "position": [300, 1200], "children": [
      {"type": "LoadingBar", "name": "scoreprogress"}]},
    {"type": "Panel", "name": "star1", "children": [{"type": "Panel", "name": "stargot"}]},
    {"type": "Panel", "name": "star2", "children": [{"type": "Panel", "name": "stargot"}]},
    {"type": "Panel", "name": "star3", "children": [{"type": "Panel", "name": "stargot"}]},
    {"type": "Panel", "name": "Image_8", "children": [{"type": "Text", "name": "nowscore"}]}]},
  {"type": "Panel", "name": "fightscene", "position": [360, 560], "children": [
    {"type": "Panel", "name": "gameboard", "size": [684, 684]}]}]},
 "animations": [
  {"name": "window_in", "tracks": [{"widget": "limitpanel", "frames": [{"time": 0}, {"time": 0.1}]}]},
  {"name": "movenearlyout", "loop": true,
   "tracks": [{"widget": "limitpanel/move", "frames": [{"time": 0}, {"time": 0.5}]}]}]})";

// The cast goes sideways from the widget to its label interface. A null widget casts to null as
// well, so a path that finds nothing gives "<no label>" and a failed comparison instead of a
// crash.
std::string text(engine::Widget* widget) {
    auto* label = dynamic_cast<engine::LabelProtocol*>(widget);
    return label ? label->getString() : "<no label>";
}

class BattleHudTest : public testing::Test {
protected:
    // The layout has to be registered before the level starts, because the HUD is built from it.
    // On return the battle is waiting for a move, so a test can post events straight away.
    void start(int levelId) {
        engine::FileUtils::getInstance()->addMemoryFile("ui/Fight.json", kHudLayout);
        ASSERT_TRUE(screen.start(levelId));
        ASSERT_TRUE(screen.runUntilWaiting());
    }
    Fight* hud() { return Fight::getInstance(); }
    // Counts openings rather than asking whether the notice is open now, so a second opening would
    // show up as 2.
    static int tipsOpened() { return TipMoveLeft::getInstance()->getOpenCount(); }
    // Drops the notice singleton so that its open count starts again from zero in the next test.
    // The destructor body runs before members are destroyed, so the screen still exists at this
    // point.
    ~BattleHudTest() override { TipMoveLeft::deleteInstance(); }
    BattleScreen screen;
};

TEST(FightTest, StarMarksSitAtTheirShareOfTheBar) {
    struct Case {
        int threshold;
        int offset;
    };
    // The offset is the threshold's share of a 473 wide bar, rounded down: 1000 of 4000 is 118.25
    // and gives 118, 2000 of 4000 is 236.5 and gives 236. Thresholds below zero are held at 0 and
    // those above the top score at 473. INT_MAX times 473 does not fit in 32 bits, so that case
    // also guards the arithmetic.
    for (const Case& c : {Case{1000, 118}, Case{2000, 236}, Case{4000, 473}, Case{0, 0},
                          Case{-50, 0}, Case{INT_MAX, 473}}) {
        EXPECT_EQ(Fight::starMarkOffset(c.threshold, 4000), c.offset) << c.threshold;
    }
    // A top score of zero gives offset 0 instead of a division by zero.
    EXPECT_EQ(Fight::starMarkOffset(1000, 0), 0);
    // Star scores that do not parse: any win is one star, the other marks stand at the end.
    EXPECT_EQ(Fight::starMarkOffset(INT_MAX, INT_MAX), 473);
    EXPECT_EQ(Fight::starMarkOffset(0, INT_MAX), 0);
}

TEST(FightTest, CountsAtZeroOrBelowShowTheDoneGlyphs) {
    EXPECT_EQ(Fight::countText(3), "3");
    EXPECT_EQ(Fight::countText(1), "1");
    // Zero is already done, so the switch from digits to glyphs lies between 1 and 0, and an
    // overshot count such as -2 looks the same as 0.
    EXPECT_EQ(Fight::countText(0), ":;");
    EXPECT_EQ(Fight::countText(-2), ":;");
}

TEST_F(BattleHudTest, TheHudShowsTheLevelAndPlacesTheStarMarks) {
    start(10001);
    EXPECT_EQ(text(hud()->child("limitpanel/move/moves")), "20");
    EXPECT_EQ(text(hud()->child("steppanel/targetscore")), "3000");
    // Thresholds 1000, 2000, 3000 on a bar of 473 centred on its background at x 300.
    EXPECT_FLOAT_EQ(hud()->child("imagetop/star1")->getPositionX(), 300 - 236 + 157);
    EXPECT_FLOAT_EQ(hud()->child("imagetop/star3")->getPositionX(), 300 - 236 + 473);
    EXPECT_FALSE(hud()->child("imagetop/star1/stargot")->isVisible());
    // The board frame of the layout is the board.
    EXPECT_EQ(hud()->getBoard(), hud()->child("fightscene/gameboard"));
}

TEST_F(BattleHudTest, TheMovesNoticeOpensAtExactlyFiveMovesLeft) {
    start(10001);
    // The level starts with 20 moves, so 14 exchanges leave 6, one above the count that opens the
    // notice.
    for (int used = 1; used <= 14; ++used) {
        BattleEffectiveExchangeCellEvent::create()->happen();
    }
    EXPECT_EQ(tipsOpened(), 0);
    BattleEffectiveExchangeCellEvent::create()->happen();
    EXPECT_EQ(text(hud()->child("limitpanel/move/moves")), "5");
    EXPECT_EQ(tipsOpened(), 1);
    // This leaves 4 moves. The open count staying at 1 shows that the notice is tied to the step
    // onto 5, not to every count of 5 or less.
    BattleEffectiveExchangeCellEvent::create()->happen();
    EXPECT_EQ(tipsOpened(), 1);
}

TEST_F(BattleHudTest, NoMovesNoticeInHarvestTime) {
    start(10001);
    for (int used = 1; used <= 14; ++used) {
        BattleEffectiveExchangeCellEvent::create()->happen();
    }
    // Harvest begins with 6 moves left, so the next exchange is the one that would otherwise open
    // the notice. The label still reaches 5, which proves that the exchange was counted and only
    // the notice was held back.
    BattleStateChangeEvent::create(ProcessBattle::kHarvest)->happen();
    BattleEffectiveExchangeCellEvent::create()->happen();
    EXPECT_EQ(text(hud()->child("limitpanel/move/moves")), "5");
    EXPECT_EQ(tipsOpened(), 0);
}

TEST_F(BattleHudTest, ATargetCountShowsTheDoneGlyphsWhenItReachesZero) {
    // Level 10002 is of the ice kind: its first removal target (30 fruits of colour 3).
    start(10002);
    engine::Widget* number = hud()->child("cancelicepanel/targetnumber1");
    EXPECT_EQ(text(number), "30");
    EXPECT_TRUE(hud()->child("cancelicepanel")->isVisible());
    EXPECT_FALSE(hud()->child("steppanel")->isVisible());
    // The second argument is the count that remains, not the amount removed: from 30 the label
    // goes to 1, not to 29.
    BattleRemainderTargetChangeEvent::create(0, 1, nullptr)->happen();
    EXPECT_EQ(text(number), "1");
    BattleRemainderTargetChangeEvent::create(0, 0, nullptr)->happen();
    EXPECT_EQ(text(number), ":;");
}

TEST_F(BattleHudTest, ComboWordsFollowTheWavesOfATurn) {
    start(10001);
    struct Case {
        int waves;
        const char* word;
        const char* sound;
    };
    // A single wave earns no word. Each listed wave count has its own word and sound, and the
    // number shown with the word is one more than the waves.
    const Case cases[] = {{1, nullptr, nullptr},
                          {2, "combo1", "soundAndMusic/306_praise_fruity.mp3"},
                          {5, "combo2", "soundAndMusic/307_praise_juicy.mp3"},
                          {7, "combo3", "soundAndMusic/308_praise_yummy.mp3"},
                          {9, "combo4", "soundAndMusic/309_praise_delicious.mp3"},
                          {15, "combo5", "soundAndMusic/310_praise_wonderful.mp3"}};
    EjectAnimationLayer* player = EjectAnimationLayer::getInstance();
    // All cases share one battle, so they rely on the wait event resetting the combo counter.
    // Without the reset the 5 wave case would carry on from the 2 wave case and show a larger
    // number than 6.
    for (const Case& c : cases) {
        // Both records are emptied first, so the single animation and the last sound effect found
        // below belong to this case.
        player->clear();
        screen.audio()->clear();
        for (int i = 0; i < c.waves; ++i) {
            BattleComboChangeEvent::create(BattleComboChangeEvent::kRaise)->happen();
        }
        // The word is chosen when the turn ends and the battle waits for the next move, not while
        // the waves are being raised.
        BattleWaitMoveEvent::create()->happen();
        if (!c.word) {
            EXPECT_TRUE(player->getAnimations().empty()) << c.waves;
            continue;
        }
        // A fatal check, because the lines below index the first animation and must not run on an
        // empty list.
        ASSERT_EQ(player->getAnimations().size(), 1u) << c.waves;
        EXPECT_EQ(player->getAnimations()[0]->getAnimationName(), c.word);
        // The counter starts at 1 and each wave adds 1, so 2 waves show "3" and 15 waves show
        // "16".
        EXPECT_EQ(player->getAnimations()[0]->getNumberText(), std::to_string(c.waves + 1));
        EXPECT_EQ(screen.audio()->namesOf("effect").back(), c.sound);
    }
    // The counter goes back to 1 after every turn.
    BattleWaitMoveEvent::create()->happen();
    EXPECT_EQ(screen.scene()->getEjectLayer()->getComboCounter(), 1);
}

TEST_F(BattleHudTest, TheHarvestBannerHoldsTheBattleUntilItHasPlayed) {
    start(10001);
    ProcessActionManager* manager = ProcessBattle::current()->getActionManager();
    BattleStateChangeEvent::create(ProcessBattle::kHarvest)->happen();
    // The animation layer is listed as soon as the state changes, before the banner is visible.
    // That closes the gap of the start delay, in which the battle could otherwise move on.
    EXPECT_TRUE(manager->isActionNodeListed(EjectAnimationLayer::getInstance()));
    bool released = false;
    // The callback waits until no listed node is left, so it must not fire during this call while
    // the banner is pending.
    manager->waitForStepActionOver([&] { released = true; });
    EXPECT_FALSE(released);
    // The banner starts 0.1 s later and holds the battle while it plays.
    int frames = 0;
    // The limit of 600 frames turns a banner that never lets go into a failed check instead of an
    // endless loop.
    for (; frames < 600 && !released; ++frames) {
        screen.frame();
    }
    EXPECT_TRUE(released);
    // At 60 frames a second the 0.1 s delay alone takes 6 frames, so a higher count means that the
    // hold outlasted the delay.
    EXPECT_GT(frames, 6);
    EXPECT_FALSE(manager->isActionNodeListed(EjectAnimationLayer::getInstance()));
}

TEST_F(BattleHudTest, TheAnnouncementOfATimeLevelStartsTheCountDownInsteadOfPlay) {
    struct Case {
        int levelId;
        bool countDown;
    };
    for (const Case& c : {Case{10005, true}, Case{10001, false}}) {
        // Each case gets its own battle, destroyed at the end of the pass; the fixture's screen is
        // not started in this test.
        BattleScreen battle;
        int countDowns = 0;
        FlowEventWatcher watcher;
        // Watching begins before the level starts, so that a count-down posted too early is
        // counted and fails the zero check below.
        watcher.watch<CountDownEvent>([&](CountDownEvent*) { ++countDowns; });
        ASSERT_TRUE(battle.start(c.levelId));
        // The HUD opens the announcement, which stands a second and then starts play, or the
        // count-down of a time level.
        for (int i = 0; i < 30; ++i) {
            battle.frame();
        }
        EXPECT_EQ(ProcessBattle::current()->getState(), ProcessBattle::kNotStarted) << c.levelId;
        EXPECT_EQ(countDowns, 0) << c.levelId;
        // Runs until play begins or 600 frames have passed. For the time level this covers the
        // rest of the announcement and the whole count-down, since the state stays at not started
        // through both.
        for (int i = 0;
             i < 600 && ProcessBattle::current()->getState() == ProcessBattle::kNotStarted; ++i) {
            battle.frame();
        }
        EXPECT_EQ(countDowns, c.countDown ? 1 : 0) << c.levelId;
        // The count-down banner lets play begin when it is over.
        EXPECT_EQ(ProcessBattle::current()->getState(), ProcessBattle::kPlaying) << c.levelId;
        // The callback writes to countDowns by reference, so it is removed before that variable
        // goes out of scope. The battle is declared first and therefore destroyed last, after both
        // the counter and the watcher are gone.
        Event_NS::EventCenter::getInstance()->removeAllObserver(&watcher);
    }
}

} // namespace
