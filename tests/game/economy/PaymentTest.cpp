/*
 * Follows a payment from the request to the granted goods, with a recording service in place of a
 * real one. The shop source offers table rows, PaymentManager::init hands them to the platform,
 * pay passes on the commodity's code, and the tests play the service by calling
 * onPaymentFinishCallBack with that code. Some tests use PaymentPlaformMM instead, which without a
 * Java machine answers by itself on a later frame. A new player has 80 gold, 10 energy and 2 of
 * each item checked here.
 */
#include "EconomyFixture.h"

#include "engine/io/SettingsStore.h"
#include "game/core/NativeBridge.h"
#include "game/core/Random.h"
#include "game/data/BuyDisposableData.h"
#include "game/data/BuyGiftBoxData.h"
#include "game/data/BuyGoldData.h"
#include "game/data/BuyOthersData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/BuyEnergyEvent.h"
#include "game/economy/ConditionalManager.h"
#include "game/economy/GiftBoxRechargableEvent.h"
#include "game/economy/PaymentDataSource.h"
#include "game/economy/PaymentManager.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerEnergyChangeEvent.h"
#include "game/economy/android/PaymentPlaformMM.h"

namespace economy_test {
namespace {

// The launch step's offers: the four shop tables in order, rows sold on this platform only.
class ShopSource : public PaymentDataSource {
public:
    // The order of the calls fixes the order of the offers, which the first test compares key by
    // key. The offers are plain pointers to records of the current tables, so a source has to be
    // built after the tables are loaded.
    ShopSource() {
        addTable<BuyGoldData>("BuyGold");
        addTable<BuyGiftBoxData>("BuyGiftBox");
        addTable<BuyDisposableData>("BuyDisposable");
        addTable<BuyOthersData>("BuyOthers");
    }
    int getPaymentCommodityCount() override { return static_cast<int>(offers.size()); }
    void onInitFinish() override { ++initFinished; }
    PaymentCommodity* getPaymentCommodity(int index) override {
        if (index < 0 || index >= getPaymentCommodityCount()) {
            return nullptr;
        }
        // A record that also judges conditions is registered when it is handed out. A restart
        // makes a new ConditionalManager, so init has to run through the source again before such
        // a record hears of purchases.
        if (auto* judge = dynamic_cast<ConditionalJudger*>(offers[index])) {
            ConditionalManager::getInstance()->addJudger(judge);
        }
        return offers[index];
    }

    std::vector<PaymentCommodity*> offers;
    int initFinished = 0;

private:
    template <typename Record>
    void addTable(const char* table) {
        PrototypeDataManager* store = PrototypeDataManager::getInstance();
        for (int key : store->getAllDataEntityKeyIdsInTable(table)) {
            auto* record = dynamic_cast<Record*>(store->getDataEntity(table, key));
            // Rows of another record type and rows with a platform other than 1 are left out, here
            // 2002 and 4014, whose platform is 0.
            if (record && record->getCommodityPlatform() == 1) {
                offers.push_back(record);
            }
        }
    }
};

// A payment service that only records what it was asked.
class RecordingPlatform : public PaymentPlatform {
public:
    void init() override { calls.push_back("init"); }
    // No answer is ever given from here, so a payment stays open until the test calls the
    // manager's callback.
    void pay(const std::string& code) override { calls.push_back("pay " + code); }
    std::vector<std::string> calls;
};

class PaymentTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        bringUpFromSave();
        source = std::make_unique<ShopSource>();
        platform = engine::makeRef<RecordingPlatform>();
        // The platform is set before init, because init both starts it and fills it with the
        // source's commodities.
        manager()->setPaymentPlatform(platform);
        manager()->init(source.get());
    }
    PaymentManager* manager() { return PaymentManager::getInstance(); }
    Player* player() { return Player::getInstance(); }
    int gold() { return player()->getMoneyCountByType(Money::kGold); }

    std::unique_ptr<ShopSource> source;
    engine::RefPtr<RecordingPlatform> platform;
};

TEST_F(PaymentTest, OnlyCommoditiesSoldOnThePlatformCanBePaid) {
    EXPECT_EQ(platform->getAllCommodityKeyIds(),
              (std::vector<int>{1011, 1012, 2001, 2003, 3012, 4011, 4013}));
    EXPECT_FALSE(manager()->pay(4014)) << "sold for gold only";
    // 77 is in none of the tables and is refused in the same way as a row not offered here.
    EXPECT_FALSE(manager()->pay(77));
    EXPECT_TRUE(seamCalls.empty()) << "no loading panel for the gold path";
    EXPECT_TRUE(manager()->pay(1012));
    EXPECT_EQ(platform->calls, (std::vector<std::string>{"init", "pay G30"}));
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"showLoading"}));
}

TEST_F(PaymentTest, ASuccessfulPaymentGrantsOnceAndEveryAnswerEndsTheLoadingPanel) {
    ASSERT_TRUE(manager()->pay(1012));
    // 80 + 330 = 410 gold. The three answers after this one, a failure, an unknown code and an
    // empty code, grant nothing and leave no analytics, but each still closes the loading panel.
    manager()->onPaymentFinishCallBack(true, "G30", "order 1");
    EXPECT_EQ(gold(), 410);
    manager()->onPaymentFinishCallBack(false, "G30", "cancelled");
    manager()->onPaymentFinishCallBack(true, "NOPE", "");
    manager()->onPaymentFinishCallBack(true, "", "");
    EXPECT_EQ(gold(), 410);
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"showLoading", "exitLoading", "exitLoading",
                                                   "exitLoading", "exitLoading"}));
    EXPECT_EQ(analytics,
              (std::vector<std::string>{"recharge 用户付费=1012", "pay 1012 30.000000"}));
}

TEST_F(PaymentTest, EachPurchaseGrantsItsRecordsGoods) {
    // The goods are found by the code alone, with no pay call before. B6 gives 300 gold and two
    // free hands: 80 + 300 = 380, and 2 + 2 = 4.
    manager()->onPaymentFinishCallBack(true, "B6", "");
    EXPECT_EQ(gold(), 380);
    EXPECT_EQ(player()->getItemByItemType(Item::kFreeHand)->getCount(), 4);
    manager()->onPaymentFinishCallBack(true, "O1", "");
    EXPECT_EQ(gold(), 380) << "a row whose drop is 0 grants nothing";
    EXPECT_EQ(analytics[0], "giftbox 超值宝箱=2003");
}

TEST_F(PaymentTest, AnEnergyRefillForMoneyRaisesEnergyWithoutTouchingGold) {
    loadData(prototypeJson("1,6"));
    // Energy falls from 10 to 1, so the refill of 10 ends at 11.
    PlayerEnergyChangeEvent::create(-9, true)->happen();
    ASSERT_TRUE(manager()->pay(4013));
    manager()->onPaymentFinishCallBack(true, "O3", "");
    EXPECT_EQ(player()->getEnergy(), 11);
    // The shop then lets the gold-side event happen; the platform row makes it free.
    auto refill = BuyEnergyEvent::create();
    refill->happen();
    // The event succeeds but takes no gold and adds no second refill: commodity 1 is listed in
    // goldToRmb, so its price of 60 is not charged and the gold stays at 80.
    EXPECT_TRUE(refill->getIsComsumeSuccess());
    EXPECT_EQ(player()->getEnergy(), 11);
    EXPECT_EQ(gold(), 80);
}

TEST_F(PaymentTest, TheOneTimePackIsBoughtForGoodAndStaysBoughtAfterARestart) {
    // The answer is false just for a one-time pack that can still be bought. Ordinary and unknown
    // commodities give true, so true does not prove a purchase.
    EXPECT_FALSE(manager()->getIsCommodityAlreadyBought(3012));
    EXPECT_TRUE(manager()->getIsCommodityAlreadyBought(1012)) << "not a one-time commodity";
    EXPECT_TRUE(manager()->getIsCommodityAlreadyBought(77));
    manager()->setPaymentPlatform(PaymentPlaformMM::create());
    // A new platform starts without commodities and needs its own init before it can resolve the
    // code P2.
    manager()->init(source.get());
    manager()->onPaymentFinishCallBack(true, "P2", "");
    EXPECT_TRUE(manager()->getIsCommodityAlreadyBought(3012));
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("3012"));
    EXPECT_EQ(player()->getMoneyCountByType(Money::kGold), 280);
    EXPECT_NE(player()->getBuff(Buff::kUnlimitedEnergy), nullptr);

    restart();
    // restart keeps the static tables, so they are loaded again to get records as a new process
    // would. The source is built after that, from the new records.
    loadData(prototypeJson());
    ShopSource fresh;
    ASSERT_FALSE(manager()->getPaymentPlatform()->getCommodityByKeyId(3012));
    manager()->init(&fresh);
    // Without a Java machine the service answers "ready" itself, on a later frame.
    EXPECT_EQ(fresh.initFinished, 0);
    tick();
    EXPECT_EQ(fresh.initFinished, 1);
    EXPECT_TRUE(manager()->getIsCommodityAlreadyBought(3012));
}

TEST_F(PaymentTest, TheDataSourceIsToldOnceWhenTheServiceIsReady) {
    // The recording platform does not report that it is ready, so these two calls are the only
    // ones and the second must be ignored.
    manager()->onInitFinishCallBack();
    manager()->onInitFinishCallBack();
    EXPECT_EQ(source->initFinished, 1);
}

TEST_F(PaymentTest, WithoutAJavaMachineAPaymentSaysSoAndFailsOnALaterFrame) {
    manager()->setPaymentPlatform(PaymentPlaformMM::create());
    manager()->init(source.get());
    // This frame lets the ready answer from init arrive, so that it cannot mix with the calls
    // recorded below.
    tick();
    seamCalls.clear();
    ASSERT_TRUE(manager()->pay(1012));
    const std::string notice = std::string("notice: ") + PaymentPlaformMM::kUnavailableNotice;
    // The notice is shown within pay itself, while the failure that closes the panel waits for the
    // next frame.
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"showLoading", notice}));
    tick();
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"showLoading", notice, "exitLoading"}));
    EXPECT_EQ(gold(), 80);
}

TEST_F(PaymentTest, CallsFromJavaReachTheManagerOnTheMainThread) {
    NativeBridge::onPaymentFinish(true, "G6", "");
    // The bridge only queues the answer, so the gold is unchanged until a frame runs; then the 60
    // gold of G6 make it 140.
    EXPECT_EQ(gold(), 80);
    tick();
    EXPECT_EQ(gold(), 140);
}

TEST_F(PaymentTest, ThePaidGiftBoxDrawOffersOnlyBoxesSoldOnThePlatform) {
    // Sold boxes: 2001 (rate 50) and 2003 (rate 20); 2002 is not sold here.
    const std::pair<int, int> cases[] = {{0, 2001}, {49, 2001}, {50, 2003}, {69, 2003}, {70, -1}};
    for (const auto& [roll, key] : cases) {
        struct OneRoll : RandomSource {
            int roll;
            // Returning true tells the caller that the value was supplied, so no fresh number is
            // drawn.
            bool takeRecordedRandom(int, int, int& value) override { return value = roll, true; }
            void onFreshRandom(int, int, int) override {}
        } source;
        // This local source hides the fixture's shop source of the same name inside the loop.
        source.roll = roll;
        setRandomSource(&source);
        auto draw = GiftBoxRechargableEvent::create();
        draw->happen();
        // The source lives on the stack of this loop pass, so it must be unset before the pass
        // ends.
        setRandomSource(nullptr);
        EXPECT_EQ(draw->getGiftKeyId(), key) << roll;
        EXPECT_EQ(draw->getPicName(), key == 2001   ? "box1.png"
                                      : key == 2003 ? "box3.png"
                                                    : "")
            << roll;
    }
}

} // namespace
} // namespace economy_test
