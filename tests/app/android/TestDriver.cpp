// The native half of the JVM bridge test: a test class in Java drives the library through
// these methods (set-up, frames, purchases, what was granted) while its own threads call the
// real NativeCallBacks entry points and its payment service answers the library's calls.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/android/JniHelper.h"
#include "engine/platform/android/JniThreadScope.h"
#include "game/core/EventCenter.h"
#include "game/core/NativeBridge.h"
#include "game/core/PaymentCallBackHandler.h"
#include "game/core/TimerManager.h"
#include "game/data/BuyDisposableData.h"
#include "game/data/BuyGoldData.h"
#include "game/data/BuyOthersData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDocumentManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/ActivityManager.h"
#include "game/economy/EconomyRegistration.h"
#include "game/economy/EconomyScreens.h"
#include "game/economy/PaymentDataSource.h"
#include "game/economy/PaymentManager.h"
#include "game/economy/Player.h"
#include "game/economy/android/PaymentPlaformMM.h"

#include <jni.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each row is keyed by its keyId and lists its values in columnNames order, so row 1012 of BuyGold
// has rmb 30, gold 330 and code G30.
constexpr const char* kData = R"({
 "Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs"],
   "10001": [10001, "1:50", 10003, "pineapple"], "10002": [10002, "1:30", 10002, "scoop"]},
 "BuyGold": {"columnNames": ["keyId", "platform", "rmb", "name", "gold", "code"],
   "1011": [1011, 1, 6, "60 gold", 60, "G6"], "1012": [1012, 1, 30, "330 gold", 330, "G30"]},
 "BuyDisposable": {"columnNames": ["keyId", "platform", "param", "rmb", "drop", "name", "code"],
   "3012": [3012, 1, "1,3012", 2.0, "2:1:200", "starter pack", "P2"]},
 "BuyOthers": {"columnNames": ["keyId", "platform", "rmb", "drop", "name", "code"],
   "4013": [4013, 1, 2, "3:10", "energy refill", "O3"]}
})";

// The launch step's part: the commodities sold on the platform, told when the service is ready.
class Offers : public PaymentDataSource {
public:
    // Rebuilds the list from the three purchase tables, in that order, so calling it again gives
    // no duplicates. The tables must be loaded first. The pointers are borrowed from the data
    // manager and are not deleted here.
    void collect() {
        _offers.clear();
        auto* store = PrototypeDataManager::getInstance();
        for (const char* table : {"BuyGold", "BuyDisposable", "BuyOthers"}) {
            for (int key : store->getAllDataEntityKeyIdsInTable(table)) {
                // An entity that is not a PaymentCommodity casts to null and is left out.
                if (auto* offer =
                        dynamic_cast<PaymentCommodity*>(store->getDataEntity(table, key))) {
                    _offers.push_back(offer);
                }
            }
        }
    }
    int getPaymentCommodityCount() override { return static_cast<int>(_offers.size()); }
    void onInitFinish() override { ++initFinished; }
    // A negative index or one past the end gives null, as does any index while the list is empty.
    PaymentCommodity* getPaymentCommodity(int index) override {
        return index >= 0 && index < getPaymentCommodityCount() ? _offers[index] : nullptr;
    }
    // A count, not a flag, so that a repeated notification can be noticed.
    int initFinished = 0;

private:
    std::vector<PaymentCommodity*> _offers;
};

// Where in a frame the game thread is: the queued calls run before input, logic and drawing.
enum class Phase { BetweenFrames, InFrame };

// What one test run shares between the entry points, the hooks and the recorder. setUp makes a new
// one, so the counters start from zero each time.
struct State {
    Offers offers;
    int loadingShown = 0;
    int loadingExited = 0;
    std::thread::id gameThread;
    Phase phase = Phase::BetweenFrames;
    // Stays -1 until a purchase from payDuringNextFrame has run, which tells a missing reading
    // from a balance of 0.
    int goldWhilePaying = -1;
};
// The hooks, the recorder and the screens use this without a null check, so they may run only
// between setUp and tearDown.
State* s_state = nullptr;

// Takes the payment manager's place to see how the calls arrive.
class CallRecorder : public PaymentCallBackHandler {
public:
    void onPaymentFinishCallBack(bool success, const std::string& first,
                                 const std::string& second) override {
        note("finish " + std::to_string(success) + " " + first + " " + second);
    }
    void onBoughtResultCallBack(bool success, const std::string& result) override {
        note("bought " + std::to_string(success) + " " + result);
    }
    void onInitFinishCallBack() override { note("init"); }

    // Lines are in order of arrival and stay until tearDown deletes the recorder.
    std::vector<std::string> lines;

private:
    // Adds to the call's text the thread it came on and the part of the frame. A successful bought
    // call with result P2, arriving on the game thread before input, is kept as "bought 1
    // P2|game|start".
    void note(const std::string& call) {
        bool onGameThread = std::this_thread::get_id() == s_state->gameThread;
        bool betweenFrames = s_state->phase == Phase::BetweenFrames;
        lines.push_back(call + "|" + (onGameThread ? "game" : "other") + "|" +
                        (betweenFrames ? "start" : "middle"));
    }
};
// Owned here. The bridge is handed the bare pointer, so it must be taken back before the recorder
// is deleted.
CallRecorder* s_recorder = nullptr;

// Counts the loading panel's showing and ending; the other screens show nothing.
class CountingScreens : public EconomyScreens {
public:
    void showNoEnoughGold() override {}
    void showLoading() override { ++s_state->loadingShown; }
    void exitLoading() override { ++s_state->loadingExited; }
    void showNotice(const std::string&) override {}
};
// Static, so the pointer given to the payment manager stays valid for as long as that manager
// exists.
CountingScreens s_screens;

// The input hook marks the frame as begun and the end-of-frame hook marks it as over, so a call
// noted between the two reads "middle". Both write through s_state, which must exist before a
// frame runs.
void installSeams() {
    auto* director = engine::Director::getInstance();
    director->setInputHook([] { s_state->phase = Phase::InFrame; });
    director->setEndOfFrameHook([] { s_state->phase = Phase::BetweenFrames; });
}

// Builds the economy in a fixed order: data tables, registration, launch steps, save data, then
// the screens. The launch steps are set before initSaveDocument is called, and the writable path
// has to be set before any of this.
void bringUpEconomy() {
    PrototypeDataManager::getInstance()->loadFromJsonString(kData);
    EconomyRegistration::install();
    SaveDocumentManager::setLaunchSteps({
        {"Player", [] { Player::getInstance(); }},
        {"Items", [] { Player::getInstance()->initItems(); }},
        {"Buffs", [] { Player::getInstance()->initBuffs(); }},
        {"Activities", [] { ActivityManager::getInstance(); }},
    });
    SaveDocumentManager::getInstance();
    SaveManager::getInstance()->loadSaveData();
    SaveDocumentManager::initSaveDocument();
    PaymentManager::getInstance()->setScreens(&s_screens);
}

// The length comes from the string's size, not from a terminator, so zero bytes survive and an
// empty string gives an array of length 0. The result is a local reference, to be returned to
// Java.
jbyteArray toJavaBytes(JNIEnv* env, const std::string& bytes) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                            reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

} // namespace

extern "C" {

// The state is created before the hooks that write to it, and the writable path is set before the
// save is loaded.
JNIEXPORT void JNICALL Java_org_orchard_test_TestDriver_setUp(JNIEnv* env, jclass, jstring dir) {
    s_state = new State;
    // The calling thread becomes the game thread for note(), so the test must run its frames from
    // this same thread.
    s_state->gameThread = std::this_thread::get_id();
    engine::FileUtils::getInstance()->setWritablePath(engine::JniHelper::jstringToString(env, dir) +
                                                      "/");
    installSeams();
    bringUpEconomy();
}

// Undoes setUp so that the next test can start again in the same process. The order matters:
// whatever holds a pointer is released before the thing it points to.
JNIEXPORT void JNICALL Java_org_orchard_test_TestDriver_tearDown(JNIEnv*, jclass) {
    // Pooled objects are released first, while the managers they may refer to still exist.
    engine::PoolManager::getInstance().getCurrentPool().clear();
    // Detached before the delete, so the bridge is not left with a dangling handler.
    NativeBridge::setPaymentHandler(nullptr);
    delete s_recorder;
    s_recorder = nullptr;
    Player::destroyInstance();
    // The manager was given pointers to the offers and the screens, so it goes before s_state,
    // which contains the offers.
    PaymentManager::destroyInstance();
    SaveDocumentManager::destroyInstance();
    SaveManager::destroyInstance();
    Timer_NS::TimerManager::destoryInstance();
    EconomyRegistration::uninstall();
    PrototypeDataManager::destoryInstance();
    Event_NS::EventCenter::destoryInstance();
    engine::SettingsStore::destroyInstance();
    // The director's hooks write through s_state, so the director is destroyed before the state
    // is.
    engine::Director::destroyInstance();
    delete s_state;
    s_state = nullptr;
}

// Stores true under the key written in decimal, so 3012 is saved as "3012", and flushes at once
// instead of waiting for a later write.
JNIEXPORT void JNICALL Java_org_orchard_test_TestDriver_markBoughtInSettings(JNIEnv*, jclass,
                                                                             jint key) {
    engine::SettingsStore::getInstance()->setBoolForKey(std::to_string(key), true);
    engine::SettingsStore::getInstance()->flush();
}

// Needs setUp first. The offers are collected before init, so the manager finds the full list from
// its first question on.
JNIEXPORT void JNICALL Java_org_orchard_test_TestDriver_initPayment(JNIEnv*, jclass) {
    s_state->offers.collect();
    PaymentManager::getInstance()->init(&s_state->offers);
}

JNIEXPORT jint JNICALL Java_org_orchard_test_TestDriver_initFinishCount(JNIEnv*, jclass) {
    return s_state->offers.initFinished;
}

// Runs the frames one after another on the calling thread and returns when they are done. Each
// advances the game by 1/60 s, so 60 frames make one second; a count of zero or less runs none.
JNIEXPORT void JNICALL Java_org_orchard_test_TestDriver_runFrames(JNIEnv*, jclass, jint count) {
    for (int i = 0; i < count; ++i) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
}

// Pays at once on the calling thread and returns the manager's own answer, unlike
// payDuringNextFrame, which waits for a frame.
JNIEXPORT jboolean JNICALL Java_org_orchard_test_TestDriver_pay(JNIEnv*, jclass, jint key) {
    return PaymentManager::getInstance()->pay(key) ? JNI_TRUE : JNI_FALSE;
}

// The purchase starts inside the next frame, as a shop button's would; the gold seen right
// after pay() returns is kept.
JNIEXPORT void JNICALL Java_org_orchard_test_TestDriver_payDuringNextFrame(JNIEnv*, jclass,
                                                                           jint key) {
    // The key is captured by value because this method returns before the callback runs. With a
    // delay of 0 it waits for runFrames to drive the scheduler.
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [key](float) {
            PaymentManager::getInstance()->pay(key);
            // Read straight after pay(), so a balance that has not changed yet shows that the gold
            // is granted later than the call.
            s_state->goldWhilePaying = Player::getInstance()->getMoneyCountByType(Money::kGold);
        },
        s_state, 0.0f, "payDuringFrame");
}

JNIEXPORT jint JNICALL Java_org_orchard_test_TestDriver_goldWhilePaying(JNIEnv*, jclass) {
    return s_state->goldWhilePaying;
}

JNIEXPORT jint JNICALL Java_org_orchard_test_TestDriver_gold(JNIEnv*, jclass) {
    return Player::getInstance()->getMoneyCountByType(Money::kGold);
}

JNIEXPORT jint JNICALL Java_org_orchard_test_TestDriver_energy(JNIEnv*, jclass) {
    return Player::getInstance()->getEnergy();
}

// Asks the payment manager instead of reading the settings, so a flag from markBoughtInSettings
// shows here only if the manager takes it into account.
JNIEXPORT jboolean JNICALL Java_org_orchard_test_TestDriver_isAlreadyBought(JNIEnv*, jclass,
                                                                            jint key) {
    return PaymentManager::getInstance()->getIsCommodityAlreadyBought(key) ? JNI_TRUE : JNI_FALSE;
}

// Showings and endings are counted apart, so a test can check that they match.
JNIEXPORT jint JNICALL Java_org_orchard_test_TestDriver_loadingShown(JNIEnv*, jclass) {
    return s_state->loadingShown;
}

JNIEXPORT jint JNICALL Java_org_orchard_test_TestDriver_loadingExited(JNIEnv*, jclass) {
    return s_state->loadingExited;
}

// The recorder is created on first use; a later call keeps the lines gathered so far and installs
// the same recorder again.
JNIEXPORT void JNICALL Java_org_orchard_test_TestDriver_recordCalls(JNIEnv*, jclass) {
    if (!s_recorder) {
        s_recorder = new CallRecorder;
    }
    NativeBridge::setPaymentHandler(s_recorder);
}

// The recorded calls, one per line, as UTF-8 bytes: what the library made of the Java strings.
JNIEXPORT jbyteArray JNICALL Java_org_orchard_test_TestDriver_recordedCalls(JNIEnv* env, jclass) {
    std::string all;
    // Without a recorder the loop runs over an empty list, so Java receives an empty array and not
    // null.
    for (const std::string& line : s_recorder ? s_recorder->lines : std::vector<std::string>()) {
        all += line + "\n";
    }
    // Bytes are returned because NewStringUTF expects modified UTF-8, which encodes U+0000 and
    // characters outside the basic plane differently.
    return toJavaBytes(env, all);
}

// From a thread that Java has never seen: 0 when the payment class was called and the thread
// left detached again, 1 when the call failed, 2 when the thread stayed attached.
JNIEXPORT jint JNICALL Java_org_orchard_test_TestDriver_payFromNewNativeThread(JNIEnv* env, jclass,
                                                                               jstring code) {
    // Converted before the new thread starts: env and the local reference code belong to this
    // thread and may not be used on another.
    std::string text = engine::JniHelper::jstringToString(env, code);
    // Starts as 1, so a failed call, which skips the block below, already has its result.
    std::atomic<int> result{1};
    std::thread stranger([&result, text] {
        if (engine::JniHelper::callStaticVoidMethod(PaymentPlaformMM::kJavaClassName, "pay",
                                                    text)) {
            JNIEnv* after = nullptr;
            // GetEnv reports the thread's state without attaching it, so the check does not
            // disturb what it measures.
            jint state = engine::JniHelper::getJavaVM()->GetEnv(reinterpret_cast<void**>(&after),
                                                                engine::JniHelper::kJniVersion);
            result = state == JNI_EDETACHED ? 0 : 2;
        }
    });
    // The thread writes to result by reference, so it must have ended before result is read and
    // goes out of scope.
    stranger.join();
    return result;
}

} // extern "C"
