/*
 * Hands calls that can arrive on any thread over to the payment handler or sound switch set on the
 * main thread. Each entry point packs its arguments into a closure and posts it through the
 * Director; the closure reads the shared pointer only when it runs, so what is set then decides
 * the outcome, not what was set at the call. A payment result without a handler is lost apart from
 * a warning, while a sound setting is saved instead.
 */
#include "game/core/NativeBridge.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/SettingsStore.h"
#include "game/core/PaymentCallBackHandler.h"
#include "game/core/SoundAndMusicSwitch.h"

#include <functional>
#include <utility>

namespace {

constexpr const char* TAG = "native";
PaymentCallBackHandler* s_payment = nullptr;
SoundAndMusicSwitch* s_soundAndMusic = nullptr;

// The handler is looked up when the work runs, on the main thread, never on the caller's.
void toPayment(const char* call, std::function<void(PaymentCallBackHandler&)> work) {
    // The closure keeps only the pointer in call, so the text must outlive the queue; the callers
    // here pass string literals.
    engine::Director::getInstance()->performInMainThread([call, work = std::move(work)] {
        if (!s_payment) {
            ORCHARD_LOGW(TAG, "%s dropped: no payment handler", call);
            return;
        }
        work(*s_payment);
    });
}

// Before the sound manager exists (a switch at start-up) the setting is written where the
// manager will read it, so the switch is not lost.
void storeSoundAndMusic(bool open) {
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    settings->setBoolForKey(SoundAndMusicSwitch::kMusicKey, open);
    settings->setBoolForKey(SoundAndMusicSwitch::kSoundKey, open);
    if (!settings->flush()) {
        ORCHARD_LOGW(TAG, "onSoundAndMusicOpened: the switches could not be stored");
        return;
    }
    ORCHARD_LOGI(TAG, "onSoundAndMusicOpened(%d) stored until the sound manager starts", open);
}

} // namespace

// The strings are moved into the closure, which owns them after the caller has returned.
void NativeBridge::onPaymentFinish(bool success, std::string first, std::string second) {
    toPayment("onPaymentFinish", [success, first = std::move(first),
                                  second = std::move(second)](PaymentCallBackHandler& handler) {
        handler.onPaymentFinishCallBack(success, first, second);
    });
}

void NativeBridge::onBoughtResult(bool success, std::string result) {
    toPayment("onBoughtResult", [success, result = std::move(result)](PaymentCallBackHandler& h) {
        h.onBoughtResultCallBack(success, result);
    });
}

void NativeBridge::onSDKInitFinish() {
    toPayment("onSDKInitFinish", [](PaymentCallBackHandler& h) { h.onInitFinishCallBack(); });
}

void NativeBridge::onSoundAndMusicOpened(bool open) {
    engine::Director::getInstance()->performInMainThread([open] {
        if (!s_soundAndMusic) {
            storeSoundAndMusic(open);
            return;
        }
        if (open) {
            s_soundAndMusic->openMusic();
            s_soundAndMusic->openSound();
        } else {
            s_soundAndMusic->closeMusic();
            s_soundAndMusic->closeSound();
        }
    });
}

// Kept without a lock: the queued work reads it on the main thread, so it is set there, and null
// is passed before the handler dies.
void NativeBridge::setPaymentHandler(PaymentCallBackHandler* handler) {
    s_payment = handler;
}

void NativeBridge::setSoundAndMusicSwitch(SoundAndMusicSwitch* soundAndMusic) {
    s_soundAndMusic = soundAndMusic;
}
