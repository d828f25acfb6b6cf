/*
 * Plays the panels as a player would, tapping buttons by their path in the layout, and checks
 * which events follow, which panels stay open and how gold and energy change. The fixture turns
 * watched events into short texts in log.lines, so a test can compare the whole list and notice an
 * extra event as well as a missing one. settle() stands between most taps because panels ignore
 * clicks while they move in or out. Panels, battle and settings outlive a single case, so tests
 * that loop close what they opened, destroy the battle and clear the log where the next round
 * depends on it.
 */
#include "ScreensFixture.h"

#include "engine/io/SettingsStore.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ImageView.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/BattlePauseEvent.h"
#include "game/battle/model/LevelLimitMovement.h"
#include "game/economy/PaymentManager.h"
#include "game/economy/PlayerLevelChangeEvent.h"
#include "game/flow/CoverAnimationDoneEvent.h"
#include "game/flow/EnterFightEvent.h"
#include "game/flow/FightProcessOverEvent.h"
#include "game/flow/GoMainEvent.h"
#include "game/flow/GoMainEventAndNext.h"
#include "game/flow/LoadDataStepOverEvent.h"
#include "game/ui/BackKey.h"
#include "game/ui/BattleHud.h"
#include "game/ui/BuyGold.h"
#include "game/ui/BuyHealth.h"
#include "game/ui/BuyItemShop.h"
#include "game/ui/BuyMove.h"
#include "game/ui/BuyScoop.h"
#include "game/ui/BuyTime.h"
#include "game/ui/Cover.h"
#include "game/ui/Failed.h"
#include "game/ui/GiftBox.h"
#include "game/ui/GiftBoxFree.h"
#include "game/ui/Help.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/Loading.h"
#include "game/ui/Main.h"
#include "game/ui/NoEnoughGold.h"
#include "game/ui/Options.h"
#include "game/ui/Pause.h"
#include "game/ui/PauseEvent.h"
#include "game/ui/ScreenHooks.h"
#include "game/ui/Success.h"
#include "game/ui/UnlockSucceed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace screens_test;

namespace {

// The panels that reach the battle's HUD, each handed `hud` as the composition root does.
void handToPanels(BattleHud* hud) {
    LevelInfo::getInstance()->setBattleHud(hud);
    Success::getInstance()->setBattleHud(hud);
    Failed::getInstance()->setBattleHud(hud);
    Options::getInstance()->setBattleHud(hud);
    BuyMove::getInstance()->setBattleHud(hud);
    BuyTime::getInstance()->setBattleHud(hud);
}

// Notes what the panels ask of the battle's HUD, and draws a target's picture as a node
// tagged with its element; handed to the panels while it lives.
class StubBattleHud : public BattleHud {
public:
    // Handed over on construction, so a test has to create the stub before it opens the panels
    // that use it.
    StubBattleHud() { handToPanels(this); }
    // The panels are singletons and outlive the stub; the null pointer keeps them from calling a
    // destroyed object.
    ~StubBattleHud() override { handToPanels(nullptr); }
    void showTools() override { calls.push_back("show"); }
    void hideTools() override { calls.push_back("hide"); }
    void refreshMoves() override { calls.push_back("moves"); }
    void removeHudFromTeach() override { calls.push_back("unteach"); }
    engine::RefPtr<engine::Node> createRole(int elementId) override {
        engine::RefPtr<engine::Node> role = engine::Node::create();
        // The tag lets a test find the picture with getChildByTag() and see which element was
        // asked for.
        role->setTag(elementId);
        return role;
    }
    std::vector<std::string> calls;
};

class PanelFlowTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The level id is part of the text, so a fight started for the wrong level fails the
        // comparison too.
        log.watch<EnterFightEvent>(
            [](EnterFightEvent* e) { return "fight " + std::to_string(e->getLevelId()); });
        log.watch<GoMainEvent>("main");
        log.watch<GoMainEventAndNext>([](GoMainEventAndNext* e) {
            return std::string("main next ") + (e->getIsNext() ? "1" : "0");
        });
        log.watch<FightProcessOverEvent>([](FightProcessOverEvent* e) {
            return std::string("over ") + (e->getIsWin() ? "won" : "lost");
        });
        // PauseEvent and BattlePauseEvent are two different events: the first is logged as
        // "countdown", the second as "pause" or "resume".
        log.watch<PauseEvent>("countdown");
        log.watch<BattlePauseEvent>(
            [](BattlePauseEvent* e) { return std::string(e->getIsPause() ? "pause" : "resume"); });
        log.watch<PlayerLevelChangeEvent>(
            [](PlayerLevelChangeEvent* e) { return "level " + std::to_string(e->getLevelId()); });
    }
    static std::string text(engine::Widget* widget) {
        auto* label = dynamic_cast<engine::LabelProtocol*>(widget);
        return label ? label->getString() : "<none>";
    }
    // A child that does not exist counts as hidden.
    static bool visible(engine::Widget* widget) { return widget && widget->isVisible(); }
};

TEST_F(PanelFlowTest, StartWithoutEnergyOpensTheEnergyShopAndNoBattle) {
    // Without energy, start must close the level information and open the energy shop, and no
    // fight event may be sent.
    setEnergy(0);
    LevelInfo::show(10001);
    settle();
    tap(LevelInfo::getInstance()->child("positionpanel/start"));
    settle();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(BuyHealth::getInstance()->isBuilt());
    EXPECT_FALSE(LevelInfo::getInstance()->isBuilt());

    // Bought energy, start again.
    setGold(100);
    // The refill takes the energy from 0 to 10, which is then enough to start the level.
    tap(BuyHealth::getInstance()->child("buy"));
    settle();
    EXPECT_EQ(energy(), 10);
    EXPECT_FALSE(BuyHealth::getInstance()->isBuilt());
    // The first tap on start closed the panel, so it is opened again.
    LevelInfo::show(10001);
    settle();
    tap(LevelInfo::getInstance()->child("positionpanel/start"));
    settle();
    // The list covers the whole test: the refused start added nothing, the second one exactly one
    // fight.
    EXPECT_EQ(log.lines, std::vector<std::string>{"fight 10001"});
}

TEST_F(PanelFlowTest, LevelInformationShowsTheLevelAndOnlyItsKindsTargetPanel) {
    // Stars and best score are stored before show(), because the panel takes them up when it
    // opens. Two stars mean that the first two pictures show and the third stays hidden.
    setStar(10004, 2);
    LevelManager::getInstance()->getLevelByLevelId(10004)->setMaxScore(2345);
    LevelInfo::show(10004);
    settle();
    LevelInfo* info = LevelInfo::getInstance();
    const std::string p = "positionpanel/";
    // The level is shown by its number, so id 10004 reads "4".
    EXPECT_EQ(text(info->child(p + "background/level")), "4");
    EXPECT_EQ(text(info->child(p + "background/highestscore")), "2345");
    EXPECT_TRUE(visible(info->child(p + "background/star1back/star1")));
    EXPECT_TRUE(visible(info->child(p + "background/star2back/star2")));
    EXPECT_FALSE(visible(info->child(p + "background/star3back/star3")));
    EXPECT_TRUE(visible(info->child(p + "timescorepanel")));
    EXPECT_EQ(text(info->child(p + "timescorepanel/score")), "2500");
    // The panel holds one target panel per kind of level; for this one only timescorepanel may be
    // visible.
    for (const char* other :
         {"getscorepanel", "cancelpanel", "killbugs", "collectpanel", "cancelallpanel"}) {
        EXPECT_FALSE(visible(info->child(p + other))) << other;
    }
}

// The shipped layout lays out four target frames; a collect level shows its own targets only.
class ShippedLevelInfoTest : public PanelFlowTest {
protected:
    ShippedLevelInfoTest() {
        useShippedLayouts = true;
        // The cases below go up to level 10023, so more levels are needed than the other tests
        // use.
        levelCount = 24;
    }
};

TEST_F(ShippedLevelInfoTest, ACollectLevelShowsOneCentredFramePerTargetWithItsPictureAndCount) {
    // Has to live through the loop: the pictures looked up by tag below come from its
    // createRole().
    StubBattleHud hud;
    const struct {
        int levelId;
        std::vector<std::pair<int, std::string>> targets; // Element id and count.
    } cases[] = {
        {10005, {{1101, "5"}}},
        {10011, {{1101, "5"}, {1102, "6"}}},
        {10017, {{1101, "5"}, {1102, "6"}, {1140, "2"}}},
        {10023, {{1101, "5"}, {1102, "6"}, {1103, "7"}, {2131, "4"}}},
    };
    const std::string p = "positionpanel/collectpanel/";
    for (const auto& c : cases) {
        LevelInfo::show(c.levelId);
        settle();
        LevelInfo* info = LevelInfo::getInstance();
        ASSERT_TRUE(visible(info->child("positionpanel/collectpanel"))) << c.levelId;
        // Half the panel's width, in the same coordinates as the positions of the frames, which
        // are its children.
        const float middle = info->child("positionpanel/collectpanel")->getContentSize().width / 2;
        float sum = 0;
        for (size_t k = 0; k < 4; ++k) {
            engine::Widget* frame = info->child(p + "targetframe" + std::to_string(k + 1));
            ASSERT_NE(frame, nullptr);
            // Frames are numbered from 1 and filled from the front: with two targets, frames 1 and
            // 2 show while 3 and 4 are hidden.
            EXPECT_EQ(visible(frame), k < c.targets.size()) << c.levelId << " frame " << k + 1;
            if (k >= c.targets.size()) {
                continue;
            }
            sum += frame->getPositionX();
            EXPECT_NE(frame->getChildByTag(c.targets[k].first), nullptr) << c.levelId;
            EXPECT_EQ(text(info->child(p + "targetframe" + std::to_string(k + 1) + "/count")),
                      c.targets[k].second)
                << c.levelId;
        }
        // The frames are centred when their mean position is the middle of the panel. Two frames
        // at middle - 60 and middle + 60 add up to twice the middle, and dividing by 2 gives the
        // middle again. Hidden frames are not in the sum, as their places do not matter.
        EXPECT_NEAR(sum / float(c.targets.size()), middle, 0.5f) << c.levelId;
        // Closed before the next level, so that show() builds the panel afresh with the new
        // targets.
        info->windowOutAction();
        settle();
    }
}

TEST_F(PanelFlowTest, ClicksDuringTheInAndOutAnimationsDoNothing) {
    LevelInfo::show(10001);
    wait(0.15f); // In-animation running.
    // Neither tap may be kept for later: after settling the panel is still open and no fight has
    // been sent.
    tap(LevelInfo::getInstance()->child("positionpanel/close"));
    tap(LevelInfo::getInstance()->child("positionpanel/start"));
    settle();
    EXPECT_TRUE(LevelInfo::getInstance()->isBuilt());
    // This tap counts, as the panel is at rest. It starts the out-animation, during which the tap
    // on start must do nothing; otherwise the log would hold "fight 10001".
    tap(LevelInfo::getInstance()->child("positionpanel/close"));
    tap(LevelInfo::getInstance()->child("positionpanel/start")); // Out-animation running.
    settle();
    EXPECT_FALSE(LevelInfo::getInstance()->isBuilt());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(LevelInfo::getInstance()->getInfoType(), LevelInfo::kClosed);
}

// Every way out of a panel leads to exactly one continuation.
TEST_F(PanelFlowTest, EachPanelButtonLeadsToOneContinuation) {
    // The button is a path inside the panel, and events is the full list expected after the tap.
    // An empty list means that the panel just closes.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<ButtonPanel*()> panel;
        const char* button;
        std::vector<std::string> events;
    };
    auto battleOn = [this](int levelId) { startBattle(levelId, 3); };
    // The two flags of GiftBox::show() choose where closing leads: the third argument repeats the
    // level, the fourth goes on to the next one, and with both false the map opens. The first
    // argument of GiftBoxFree::show() likewise turns "main" into "main next 1".
    const Case cases[] = {
        {"level info close",
         [] { LevelInfo::show(10002); },
         [] { return (ButtonPanel*)LevelInfo::getInstance(); },
         "positionpanel/close",
         {}},
        {"level info start",
         [] { LevelInfo::show(10002); },
         [] { return (ButtonPanel*)LevelInfo::getInstance(); },
         "positionpanel/start",
         {"fight 10002"}},
        {"free gifts close",
         [] { GiftBoxFree::show(false, 10003); },
         [] { return (ButtonPanel*)GiftBoxFree::getInstance(); },
         "close",
         {"main"}},
        {"free gifts close after next",
         [] { GiftBoxFree::show(true, 10003); },
         [] { return (ButtonPanel*)GiftBoxFree::getInstance(); },
         "close",
         {"main next 1"}},
        {"failed close",
         [=] {
             battleOn(10002);
             Failed::show();
         },
         [] { return (ButtonPanel*)Failed::getInstance(); },
         "node/close",
         {"main"}},
        {"failed again",
         [=] {
             battleOn(10002);
             Failed::show();
         },
         [] { return (ButtonPanel*)Failed::getInstance(); },
         "node/background/again",
         {"fight 10002"}},
        {"gift box again",
         [] { GiftBox::show(2001, 10002, true, false); },
         [] { return (ButtonPanel*)GiftBox::getInstance(); },
         "close",
         {"fight 10002"}},
        {"gift box next",
         [] { GiftBox::show(3012, 10007, false, true); },
         [] { return (ButtonPanel*)GiftBox::getInstance(); },
         "close",
         {"main next 1"}},
        {"gift box close",
         [] { GiftBox::show(3012, 10007, false, false); },
         [] { return (ButtonPanel*)GiftBox::getInstance(); },
         "close",
         {"main"}},
        {"moves offer declined",
         [=] {
             // An offer comes before the end of the battle is announced, so declining it is what
             // ends the battle as lost.
             battleOn(10001);
             BuyMove::show();
         },
         [] { return (ButtonPanel*)BuyMove::getInstance(); },
         "node/close",
         {"over lost"}},
        {"time offer declined",
         [=] {
             battleOn(10004);
             BuyTime::show();
         },
         [] { return (ButtonPanel*)BuyTime::getInstance(); },
         "node/close",
         {"over lost"}},
        {"pause continue in a timed battle",
         [this] {
             // Level 10004 runs against the clock, so leaving the pause sends PauseEvent, logged
             // as "countdown", instead of just closing the panel.
             startBattle(10004);
             Pause::show();
         },
         [] { return (ButtonPanel*)Pause::getInstance(); },
         "continue",
         {"countdown"}},
        {"pause again",
         [this] {
             startBattle(10001);
             Pause::show();
         },
         [] { return (ButtonPanel*)Pause::getInstance(); },
         "again",
         {"fight 10001"}},
        {"pause exit",
         [this] {
             startBattle(10001);
             Pause::show();
         },
         [] { return (ButtonPanel*)Pause::getInstance(); },
         "exit",
         {"main"}},
        {"unlock close",
         [] { UnlockSucceed::show(10004); },
         [] { return (ButtonPanel*)UnlockSucceed::getInstance(); },
         "close",
         {"level 10004"}},
        {"not enough gold close",
         [] { NoEnoughGold::show(); },
         [] { return (ButtonPanel*)NoEnoughGold::getInstance(); },
         "close",
         {}},
        {"energy shop close",
         [] { BuyHealth::show(10); },
         [] { return (ButtonPanel*)BuyHealth::getInstance(); },
         "close",
         {}},
    };
    for (const Case& c : cases) {
        c.open();
        settle();
        // Lines logged while the battle started and the panel opened are dropped, so that what is
        // compared below comes from the tap alone.
        log.lines.clear();
        ButtonPanel* panel = c.panel();
        // ASSERT ends the whole test here, since there is nothing to tap in a panel that was not
        // built.
        ASSERT_TRUE(panel->isBuilt()) << c.name;
        tap(panel->child(c.button));
        settle();
        EXPECT_FALSE(panel->isBuilt()) << c.name;
        // Compares the whole list in order, so a button that triggers two continuations fails as
        // well.
        EXPECT_EQ(log.lines, c.events) << c.name;
        // Whatever the continuation opened is put away before the next case.
        for (ButtonPanel* leftover : std::initializer_list<ButtonPanel*>{
                 GiftBox::getInstance(), GiftBoxFree::getInstance(), BuyHealth::getInstance()}) {
            if (leftover->isBuilt()) {
                // Closing a leftover may send an event of its own, as the gift box does. It comes
                // after the comparison and is cleared in the next round before it can count.
                leftover->windowOutAction();
            }
        }
        settle();
        Battle::destoryInstance();
    }
}

TEST_F(PanelFlowTest, TheMovesOfferSoldForGoldResumesPlayOrOpensTheGoldPanel) {
    startBattle(10001, 3);
    Level* level = Battle::getInstance()->getLevel();
    auto* limit = dynamic_cast<LevelLimitMovement*>(level->getLevelLimit());
    // The cast doubles as a check that level 10001 is limited by moves; the offer of more moves
    // makes sense only there.
    ASSERT_NE(limit, nullptr);
    const int movesBefore = limit->getReminderStep();

    // 10 gold is less than the price of 40 that the button shows.
    setGold(10);
    BuyMove::show();
    settle();
    EXPECT_EQ(text(BuyMove::getInstance()->child("node/continue/AtlasLabel_9")), "40");
    tap(BuyMove::getInstance()->child("node/continue"));
    settle();
    // The notice opens on top of the offer. The offer stays, no gold is taken and the battle is
    // not ended, so the player can still get gold and try again.
    EXPECT_TRUE(NoEnoughGold::getInstance()->isBuilt());
    EXPECT_TRUE(BuyMove::getInstance()->isBuilt());
    EXPECT_EQ(gold(), 10);
    EXPECT_TRUE(log.lines.empty());
    tap(NoEnoughGold::getInstance()->child("close"));
    settle();

    setGold(100);
    // The same offer is tapped again, without reopening it. 100 gold less the price of 40 leaves
    // 60.
    tap(BuyMove::getInstance()->child("node/continue"));
    settle();
    EXPECT_FALSE(BuyMove::getInstance()->isBuilt());
    EXPECT_EQ(gold(), 60);
    // Tests that moves were added, not how many, so the size of the offer can change without
    // touching this test.
    EXPECT_GT(limit->getReminderStep(), movesBefore);
    // The battle has to be back in its playing state; extra moves alone would not let the player
    // go on.
    EXPECT_EQ(Battle::getInstance()->getHost().getBattleState(), Battle::kPlaying);
    EXPECT_TRUE(log.lines.empty()); // No end of the battle.
}

TEST_F(PanelFlowTest, AnOfferSoldForMoneyWaitsForThePaymentAndHidesTheGoldPrice) {
    // After this call offers are paid through the platform, which notes the ids of the payments it
    // was asked for in paid.
    RecordingPlatform& platform = sellForMoney();
    startBattle(10001, 3);
    BuyMove::show();
    settle();
    // The gold price is replaced by a single space, not by an empty text.
    EXPECT_EQ(text(BuyMove::getInstance()->child("node/continue/AtlasLabel_9")), " ");
    tap(BuyMove::getInstance()->child("node/continue"));
    settle();
    // One tap makes one payment request. Until the answer arrives the loading notice is up and the
    // offer stays open behind it.
    EXPECT_EQ(platform.paid, std::vector<std::string>{"O1"});
    EXPECT_TRUE(Loading::getInstance()->isBuilt());
    EXPECT_TRUE(BuyMove::getInstance()->isBuilt());
    // A failed payment leaves the offer open.
    PaymentManager::getInstance()->onPaymentFinishCallBack(false, "O1", "");
    // The failed answer has just been delivered by hand, in place of the platform.
    settle();
    EXPECT_FALSE(Loading::getInstance()->isBuilt());
    EXPECT_TRUE(BuyMove::getInstance()->isBuilt());
}

class PaidWithMoney : public PanelFlowTest {
protected:
    // Set in the constructor, so the value is there before SetUp() runs.
    PaidWithMoney() { goldToRmb = "1,3,4,5,6"; }
};

TEST_F(PaidWithMoney, TheEnergyShopGrantsTheRefillWhenThePaymentSucceeds) {
    RecordingPlatform& platform = sellForMoney();
    // Starts from 2 instead of 0 to show that the refill adds to the energy: 2 + 10 = 12, as
    // checked at the end.
    setEnergy(2);
    const int goldBefore = gold();
    BuyHealth::show(10);
    settle();
    tap(BuyHealth::getInstance()->child("buy"));
    settle();
    EXPECT_EQ(platform.paid, std::vector<std::string>{"O3"});
    // The tap alone grants nothing; the energy changes only after the payment is reported as
    // successful.
    EXPECT_EQ(energy(), 2);
    PaymentManager::getInstance()->onPaymentFinishCallBack(true, "O3", "");
    settle();
    EXPECT_EQ(energy(), 12);
    // Paid with money, so the gold must not be charged as well.
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_FALSE(BuyHealth::getInstance()->isBuilt());
    EXPECT_FALSE(Loading::getInstance()->isBuilt());
}

TEST_F(PanelFlowTest, TheBottomPictureShowsOnlyOnARepeatedWin) {
    for (int before : {0, 2}) {
        // The stars are stored before the battle, so that the win counts as a first one for 0 and
        // as a repeated one for 2.
        setStar(10001, before);
        startBattle(10001);
        Success::show();
        settle();
        EXPECT_EQ(visible(Success::getInstance()->child("node/bottom")), before >= 1) << before;
        Success::getInstance()->windowOutAction();
        settle();
        // Closing the success panel leads on to the free gifts, which have to be closed too before
        // the next round.
        GiftBoxFree::getInstance()->windowOutAction();
        settle();
        Battle::destoryInstance();
    }
}

TEST_F(PanelFlowTest, NextAfterAWinOn10003ReturnsToTheMapForLevel10004) {
    startBattle(10003);
    Success::show();
    settle();
    EXPECT_EQ(text(Success::getInstance()->child("node/title/titlelevel")), "3");
    tap(Success::getInstance()->child("node/background/next"));
    settle();
    // "Next" does not go to the map at once: the free gifts come first, and the event is sent when
    // they close.
    ASSERT_TRUE(GiftBoxFree::getInstance()->isBuilt());
    EXPECT_TRUE(log.lines.empty());
    tap(GiftBoxFree::getInstance()->child("close"));
    settle();
    EXPECT_EQ(log.lines, std::vector<std::string>{"main next 1"});
    // The map is told which level to offer: the one after 10003.
    EXPECT_EQ(Main::getInstance()->getNextLevelId(), 10004);
}

TEST_F(PanelFlowTest, LosingLevel10008OffersTheOneTimePackUntilItIsBought) {
    for (bool bought : {false, true}) {
        // The setting is named after the pack's commodity key, 3012, and being true marks the pack
        // as bought.
        engine::SettingsStore::getInstance()->setBoolForKey("3012", bought);
        startBattle(10008, 3);
        Failed::show();
        settle();
        tap(Failed::getInstance()->child("node/close"));
        settle();
        // With the pack unbought, closing the loss panel opens the offer; once it is bought, it
        // goes straight to the map.
        EXPECT_EQ(GiftBox::getInstance()->isBuilt(), !bought) << bought;
        if (!bought) {
            EXPECT_EQ(GiftBox::getInstance()->getCommodityKey(), 3012);
            // The offer shows what the pack holds and what it costs.
            EXPECT_EQ(text(GiftBox::getInstance()->child("Tip")), "200 gold");
            EXPECT_EQ(text(GiftBox::getInstance()->child("buy/price")), "Buy \u00a52");
            // The way to the map waits until the offer is closed.
            EXPECT_TRUE(log.lines.empty());
            GiftBox::getInstance()->windowOutAction();
            settle();
        }
        // Both rounds must end in a single "main", whether or not the offer came in between.
        EXPECT_EQ(log.lines, std::vector<std::string>{"main"}) << bought;
        log.lines.clear();
        Battle::destoryInstance();
    }
}

TEST_F(PanelFlowTest, ATimeBattleStandsStillWhileAnItemShopIsOpen) {
    struct Case {
        int levelId;
        std::vector<std::string> events;
    };
    // Only the timed level 10004 has to be stopped and resumed around the shop; level 10001 is
    // limited by moves, so opening the shop sends nothing.
    for (const Case& c : {Case{10004, {"pause", "resume"}}, Case{10001, {}}}) {
        startBattle(c.levelId);
        // Drops what the start of the battle logged, so that the list below holds only what the
        // shop caused.
        log.lines.clear();
        BuyItemShop::showForItem(10002);
        settle();
        ASSERT_TRUE(BuyScoop::getInstance()->isBuilt());
        tap(BuyScoop::getInstance()->child("close"));
        settle();
        EXPECT_EQ(log.lines, c.events) << c.levelId;
        Battle::destoryInstance();
    }
}

TEST_F(PanelFlowTest, TheFreeGiftsDrawThreeTimesThenOnlyClose) {
    setGold(100);
    GiftBoxFree::show(false, 10002);
    settle();
    GiftBoxFree* gifts = GiftBoxFree::getInstance();
    // Each draw costs gold, and the panel says so before the first tap.
    EXPECT_EQ(text(gifts->child("GetGift/price")), "20");
    EXPECT_EQ(text(gifts->child("Tip")), "Three gifts, 20 gold each");
    EXPECT_EQ(text(gifts->child("Prize1")), " ");
    // One tap more than there are draws: the fourth must change neither the count nor the gold.
    for (int i = 0; i < 4; ++i) {
        tap(gifts->child("GetGift"));
        settle();
    }
    EXPECT_EQ(gifts->getDrawCount(), 3);
    const auto effects = audio->namesOf("effect");
    // The star sound serves as the sound of a draw, so it is played once per gift.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "soundAndMusic/101_win_a_star.mp3"), 3);
    // Three draws cost 60, and the three prizes of 20 give 60 back, so the gold ends at 100.
    // Written out so that cost and prize can both be seen.
    EXPECT_EQ(gold(), 100 - 3 * 20 + 3 * 20);
    for (int k = 1; k <= 3; ++k) {
        engine::Widget* slot = gifts->child("Gift" + std::to_string(k));
        // Stops before back() is called below, which is undefined on an empty list.
        ASSERT_FALSE(slot->getChildren().empty()) << k;
        // The prize picture is added to the slot last, so it is the last child.
        auto* prize = dynamic_cast<engine::ImageView*>(slot->getChildren().back().get());
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(prize->getTextureFile(), "publish/ui/images/prize_gold.png");
        EXPECT_FLOAT_EQ(slot->getScale(), 1.0f);
        EXPECT_EQ(text(gifts->child("Prize" + std::to_string(k))), "20 gold") << k;
    }
    EXPECT_FALSE(visible(gifts->child("Tip")));
    // With all gifts drawn, the draw button and its tip are gone and a second close button takes
    // over.
    EXPECT_FALSE(visible(gifts->child("GetGift")));
    EXPECT_TRUE(visible(gifts->child("close2")));
}

TEST_F(PanelFlowTest, ClosingTheGoldShopWithoutBuyingHoldsInputBrieflyAndBuyingPays) {
    RecordingPlatform& platform = sellForMoney();
    BuyGold::show();
    settle();
    tap(BuyGold::getInstance()->child("close"));
    // Short waits instead of settle(), to look between two moments: after 0.25 the panel is gone
    // but input is still held, and after another 0.25 it is free.
    wait(0.25f);
    EXPECT_FALSE(BuyGold::getInstance()->isBuilt());
    EXPECT_TRUE(InputBlocker::isBlocked());
    wait(0.25f);
    EXPECT_FALSE(InputBlocker::isBlocked());
    // Opened again for the second way out, buying, which asks for one payment of the tapped pack
    // and closes the shop.
    BuyGold::show();
    settle();
    tap(BuyGold::getInstance()->child("buy30"));
    settle();
    EXPECT_EQ(platform.paid, std::vector<std::string>{"G30"});
    EXPECT_FALSE(BuyGold::getInstance()->isBuilt());
}

TEST_F(PanelFlowTest, AThreeStarWinShowsItsStarsWithTheirSoundAndRollsTheScore) {
    startBattle(10001, 4);
    // Set before show(), so that the panel opens with the final score and the stars that go with
    // it.
    Battle::getInstance()->setScore(3500);
    Success::show();
    wait(0.15f); // In-animation running: the stars are hidden, the win sound has played.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(
            visible(Success::getInstance()->child("node/background/star" + std::to_string(k))));
    }
    EXPECT_TRUE(played("105_win.mp3"));
    // Leaves time for the stars to appear one by one and for the score to finish rolling.
    wait(2.0f);
    EXPECT_EQ(Success::getInstance()->getStarCount(), 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(
            visible(Success::getInstance()->child("node/background/star" + std::to_string(k))));
    }
    // One sound per star: more would mean a star shown twice, fewer a star shown in silence.
    const auto effects = audio->namesOf("effect");
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "soundAndMusic/101_win_a_star.mp3"), 3);
    // The rolling number has to stop at exactly the battle's score.
    EXPECT_EQ(text(Success::getInstance()->child("node/background/nowscore")), "3500");
    EXPECT_EQ(text(Success::getInstance()->child("node/background/headline")), "Perfect!");
    EXPECT_EQ(text(Success::getInstance()->child("node/background/earned")), "+3 new stars");
}

TEST_F(PanelFlowTest, TheLossSaysSoCloseOnlyWhenTheBattleCameFourFifthsOfTheWay) {
    // Level 10001 asks for 3000 points: 2400 is four fifths of the way.
    const struct {
        int score;
        const char* tip;
    } cases[] = {{2400, Failed::kCloseTip},
                 {2990, Failed::kCloseTip},
                 {2399, Failed::kTip},
                 {0, Failed::kTip}};
    for (const auto& c : cases) {
        startBattle(10001, 3);
        Battle::getInstance()->setScore(c.score);
        Failed::show();
        settle();
        EXPECT_EQ(text(Failed::getInstance()->child("node/background/tip")), c.tip) << c.score;
        Failed::getInstance()->windowOutAction();
        settle();
        // Closing the loss panel may bring up the gift box offer, so it is closed only if it was
        // opened.
        if (GiftBox::getInstance()->isBuilt()) {
            GiftBox::getInstance()->windowOutAction();
            settle();
        }
        Battle::destoryInstance();
    }
}

TEST_F(PanelFlowTest, HelpTurnsItsThreePagesAndClosesOnTheLast) {
    Help::show();
    settle();
    Help* help = Help::getInstance();
    // Help opens on page 1. The taps on pages 1 and 2 turn the page; the one on page 3 closes the
    // panel, which is checked after the loop.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(help->getPage(), page);
        for (int k = 1; k <= 3; ++k) {
            // Just the picture of the current page may be visible; the other two are hidden.
            EXPECT_EQ(visible(help->child("help" + std::to_string(k))), k == page) << page;
        }
        tap(help->child("continue"));
        settle();
    }
    EXPECT_FALSE(help->isBuilt());
}

TEST_F(PanelFlowTest, TheCoverStartsOnATapAnywhereButTheSwitchesOnceTheDataHasLoaded) {
    log.watch<CoverAnimationDoneEvent>("cover shown");
    // The reference held here keeps the scene alive until replaceScene() has taken it over.
    engine::RefPtr<engine::Scene> cover = Cover::getInstance()->createScene(Cover::kLayout);
    engine::SceneManager::getInstance()->replaceScene(cover.get());
    settle();
    EXPECT_EQ(log.lines, std::vector<std::string>{"cover shown"});
    StartBubble* start = Cover::getInstance()->getStartBubble();
    ASSERT_NE(start, nullptr);
    // Sends a raw touch at a window position through the dispatcher, because this test also has to
    // tap places where there is no widget.
    auto tapAt = [&](engine::Vec2 at) {
        auto* input = engine::EventDispatcher::getInstance();
        input->dispatchTouch(engine::TouchPhase::Began, 0, at);
        input->dispatchTouch(engine::TouchPhase::Ended, 0, at);
        frames(1);
    };
    // A node's position is given in its parent's coordinates, so the parent does the conversion to
    // window coordinates.
    const engine::Vec2 bubble = start->getParent()->convertToWorldSpace(start->getPosition());
    const engine::Vec2 corner(650, 1200); // Away from the switches and every bubble.
    // Holds the bubble, so that isBroken() can still be asked after it breaks, even if the scene
    // lets go of it.
    engine::RefPtr<StartBubble> keep(start);
    // Before the data has loaded, neither a tap on the bubble nor one elsewhere may start the
    // game.
    tapAt(bubble);
    tapAt(corner);
    EXPECT_FALSE(start->isBroken());
    // Stands in for the end of loading; from here on a tap can start the game.
    LoadDataStepOverEvent::create()->happen();
    tap(Cover::getInstance()->child("soundbutton"));
    EXPECT_FALSE(start->isBroken()) << "a switch is not a start";
    // The switched-off sound shows its slash; the music, still on, does not.
    EXPECT_TRUE(visible(Cover::getInstance()->child("soundbutton/off")));
    EXPECT_FALSE(visible(Cover::getInstance()->child("musicbutton/off")));
    // The second tap switches the sound on again and the slash disappears.
    tap(Cover::getInstance()->child("soundbutton"));
    EXPECT_FALSE(visible(Cover::getInstance()->child("soundbutton/off")));
    // The same spot that did nothing before loading now breaks the bubble, with its sound, and
    // leads to the map.
    tapAt(corner);
    EXPECT_TRUE(start->isBroken());
    EXPECT_TRUE(played("718_bubble.mp3"));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"cover shown", "main"}));
    Cover::deleteInstance();
}

TEST_F(PanelFlowTest, TheOptionBarOffersExitOnlyInABattleWhereItMovesTheItemBar) {
    StubBattleHud hud;
    for (bool inBattle : {false, true}) {
        // The bar is added to the scene under tag 20001, by which it is removed again at the end
        // of the round.
        Options::open(scene.get(), inBattle, 20, 20001);
        settle();
        Options* bar = Options::getInstance();
        EXPECT_EQ(visible(bar->child(Options::kExit)), inBattle) << inBattle;
        // Unfolds the bar. In a battle this also hides the item bar, which the stub notes as
        // "hide".
        tap(bar->child(Options::kToggle));
        EXPECT_TRUE(bar->getIsExpanded());
        if (inBattle) {
            startBattle(10001);
            // Exit opens the pause panel and folds the bar, which brings the item bar back as
            // "show".
            tap(bar->child(Options::kExit));
            settle();
            EXPECT_TRUE(Pause::getInstance()->isBuilt());
            EXPECT_FALSE(bar->getIsExpanded());
        } else {
            // Outside a battle there is no exit to fold the bar, so the toggle does it.
            tap(bar->child(Options::kToggle));
        }
        scene->removeChildByTag(20001);
        bar->remove();
    }
    // One pair for two rounds: it comes from the battle, and the bar outside a battle leaves the
    // item bar alone.
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"hide", "show"}));
}

// In a battle, Escape pauses (the bar folds, the item bar comes back); Escape on the pause is
// "continue"; a panel without a way out (the loading notice) keeps the key from the battle.
TEST_F(PanelFlowTest, EscapeInABattlePausesAndEscapeOnThePauseContinues) {
    StubBattleHud hud;
    Options::open(scene.get(), true, 20, 20001);
    startBattle(10004);
    settle();
    // Unfolded first, to show that Escape folds the bar again.
    tap(Options::getInstance()->child(Options::kToggle));
    log.lines.clear();
    // With no panel open, Escape opens the pause.
    EXPECT_EQ(BackKey::press(), BackKey::Outcome::kPaused);
    settle();
    EXPECT_TRUE(Pause::getInstance()->isBuilt());
    EXPECT_FALSE(Options::getInstance()->getIsExpanded());
    // Now the pause is open, so the same key closes it the way its continue button does, which
    // logs "countdown" for this timed level.
    EXPECT_EQ(BackKey::press(), BackKey::Outcome::kClosedPanel);
    settle();
    EXPECT_FALSE(Pause::getInstance()->isBuilt());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"pause", "countdown"}));
    Loading::show();
    settle();
    // The loading notice cannot be left by key. The press must be used up here; passed on to the
    // battle, it would open the pause.
    EXPECT_EQ(BackKey::press(), BackKey::Outcome::kNothing);
    EXPECT_FALSE(Pause::getInstance()->isBuilt());
    // Closed from the code, as the notice has no button for it.
    Loading::getInstance()->exit();
    settle();
    scene->removeChildByTag(20001);
    Options::getInstance()->remove();
    // "hide" comes from unfolding the bar, "show" from Escape folding it; continuing and the
    // loading notice add nothing.
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"hide", "show"}));
}

} // namespace
