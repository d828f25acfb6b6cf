/*
 * Builds a small economy for each test and can take it down and bring it up again within the same
 * process. SetUp prepares what the economy reads from, namely the folder, the clock, the static
 * tables and the launch steps, but does not load a save; a test calls bringUpFromSave for that. A
 * restart saves, destroys the managers and brings them up from the file, while the static tables
 * and the recorded calls stay. Screen calls go to seamCalls and analytics records to analytics,
 * both as plain text in the order they happen.
 */
#include "EconomyFixture.h"

#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "game/core/Constant.h"
#include "game/core/Random.h"
#include "game/core/Timer.h"
#include "game/core/TimerManager.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDocumentManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/ActivityManager.h"
#include "game/economy/ConditionalManager.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/EconomyRegistration.h"
#include "game/economy/PaymentManager.h"
#include "game/economy/Player.h"
#include "support/GameReset.h"

namespace economy_test {

// In a table, columnNames gives the meaning of the positions in the rows below it. A drop is a
// comma-separated list: "2:1:50" gives 50 gold, "3:2" gives 2 energy, "1:10001:1" gives one
// pineapple, and "0" gives nothing. goldToRmb is pasted between quotes as it is, so it must not
// contain a quote or a backslash; "1,6" names commodities 1 and 6.
std::string prototypeJson(const std::string& goldToRmb) {
    return R"({
 "Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs"],
   "10001": [10001, "1:50", 10003, "pineapple"], "10002": [10002, "1:30", 10002, "scoop"],
   "10003": [10003, "1:40", 10004, "free hand"]},
 "Commodity": {"columnNames": ["keyId", "price", "drop", "description"],
   "1": [1, "1:60", "3:10", "energy refill"], "3": [3, "1:50", "1:10001:1", "pineapple"],
   "4": [4, "1:30", "1:10002:1", "scoop"], "5": [5, "1:40", "1:10003:1", "free hand"],
   "6": [6, "1:40", "0", "second chance"], "7": [7, "1:20", "0", "gift box draw"],
   "8": [8, "1:20", "1:10002:1", "cheap scoop"], "9": [9, "1:50", "0", "dear nothing"],
   "10": [10, "broken", "3:1", "unreadable price"]},
 "Platform": {"columnNames": ["keyId", "goldToRmb"], "1": [1, ")" +
           goldToRmb + R"("]},
 "Activity": {"columnNames": ["keyId", "count", "param", "description", "drop", "repeat"],
   "1": [1, 3, "1,1", "three refills", "2:1:50", 0],
   "2": [2, 2, "1,1", "every second refill", "3:2", 1],
   "3": [3, 1, "1,4013", "every money refill", "1:10001:1", 1],
   "4": [4, 0, "1,1", "no count", "2:1:5", 1]},
 "GiftBoxFree": {"columnNames": ["keyId", "rate", "drop", "description", "picName"],
   "1": [1, 40, "2:1:20", "20 gold", "gold.png"], "2": [2, 15, "1:10001:1", "pineapple", "pine.png"],
   "3": [3, 20, "1:10002:1", "scoop", "scoop.png"], "4": [4, 15, "3:5", "energy", "energy.png"]},
 "BuyGold": {"columnNames": ["keyId", "platform", "rmb", "name", "gold", "code"],
   "1011": [1011, 1, 6, "60 gold", 60, "G6"], "1012": [1012, 1, 30, "330 gold", 330, "G30"]},
 "BuyGiftBox": {"columnNames": ["keyId", "platform", "rate", "rmb", "drop", "name", "code", "picName"],
   "2001": [2001, 1, 50, 2, "2:1:100,1:10002:1", "small box", "B2", "box1.png"],
   "2002": [2002, 0, 30, 4, "2:1:200", "box not sold here", "B4", "box2.png"],
   "2003": [2003, 1, 20, 6, "2:1:300,1:10003:2", "big box", "B6", "box3.png"]},
 "BuyDisposable": {"columnNames": ["keyId", "platform", "param", "rmb", "drop", "name", "code"],
   "3012": [3012, 1, "1,3012", 2.0, "2:1:200,1:10001:2,4:1:3600", "starter pack", "P2"]},
 "BuyOthers": {"columnNames": ["keyId", "platform", "rmb", "drop", "name", "code"],
   "4011": [4011, 1, 2, "0", "five more moves", "O1"],
   "4013": [4013, 1, 2, "3:10", "energy refill", "O3"],
   "4014": [4014, 0, 2, "1:10002:3", "three scoops", "O4"]}
})";
}

void EconomyFixture::SetUp() {
    // The folder is set before anything can look for a save, so the test reads and writes in its
    // own temporary directory.
    engine::FileUtils::getInstance()->setWritablePath(dir.path() + "/");
    Timer_NS::TimerManager::getInstance()->setClock(clock);
    loadData(prototypeJson());
    EconomyRegistration::install();
    // The game's launch steps without the levels and the sound.
    SaveDocumentManager::setLaunchSteps({
        {"Player", [] { Player::getInstance(); }},
        {"Items", [] { Player::getInstance()->initItems(); }},
        {"Buffs", [] { Player::getInstance()->initBuffs(); }},
        {"Activities", [] { ActivityManager::getInstance(); }},
    });
    handScreens();
    // Second chances are written into the same list as the screen calls, so a test can check the
    // order across both.
    noLevels.calls = &seamCalls;
    // An ordinary record becomes its name followed by key=value pairs. A payment gets "pay " in
    // front and the amount behind, and std::to_string prints six decimals, so 30 gives "pay 1012
    // 30.000000".
    ThirdManager::getInstance()->setListener([this](const ThirdManager::Record& record) {
        std::string text = record.name;
        for (const auto& [key, value] : record.attributes) {
            text += " " + key + "=" + value;
        }
        if (record.kind == ThirdManager::Record::Kind::Payment) {
            text = "pay " + text + " " + std::to_string(record.money);
        }
        analytics.push_back(text);
    });
}

void EconomyFixture::TearDown() {
    testing_support::resetGame();
}

void EconomyFixture::loadData(const std::string& json) {
    // The old store is dropped first so that no row of the former tables remains beside the new
    // ones.
    PrototypeDataManager::destoryInstance();
    PrototypeDataManager::getInstance()->loadFromJsonString(json);
}

// Nothing is saved here, so a caller that wants to keep progress must save first, as restart does.
// The player and the activities go before the save managers and the timers.
void EconomyFixture::destroyEconomy() {
    // Events and objects of the last frame go first, while the managers they touch exist.
    engine::PoolManager::getInstance().getCurrentPool().clear();
    Player::destroyInstance();
    ActivityManager::destroyInstance();
    ConditionalManager::destroyInstance();
    ConsumeManager::destroyInstance();
    PaymentManager::destroyInstance();
    SaveDocumentManager::destroyInstance();
    SaveManager::destroyInstance();
    Timer_NS::TimerManager::destoryInstance();
    engine::SettingsStore::destroyInstance();
    engine::Director::destroyInstance();
}

void EconomyFixture::restart() {
    // A failed assertion returns from this method alone: the test goes on with the old economy
    // still in place.
    ASSERT_TRUE(SaveManager::getInstance()->saveAllTargets());
    destroyEconomy();
    bringUpFromSave();
}

void EconomyFixture::bringUpFromSave() {
    // A restart made a new timer manager, which must read the test's time again.
    Timer_NS::TimerManager::getInstance()->setClock(clock);
    SaveDocumentManager::getInstance();
    // The result is ignored because a first start has no file; the objects then begin with their
    // default values. The load must come before initSaveDocument, which brings up the player and
    // the other objects from the loaded rows.
    SaveManager::getInstance()->loadSaveData();
    SaveDocumentManager::initSaveDocument();
    handScreens();
}

// Both managers write to the same recorder, so a test sees their calls in one common order.
void EconomyFixture::handScreens() {
    ConsumeManager::getInstance()->setScreens(&screens);
    PaymentManager::getInstance()->setScreens(&screens);
}

} // namespace economy_test
