// The library's JNI entry points: the Java virtual machine is kept when the library loads,
// and the native methods of org.orchard.NativeCallBacks hand their calls to the native
// bridge, which runs them on the game thread. Java strings are converted on the calling
// thread, before the call returns to Java.
#include "engine/base/Log.h"
#include "engine/platform/android/JniHelper.h"
#include "game/core/NativeBridge.h"
#include "game/economy/PaymentManager.h"
#include "game/economy/android/PaymentPlaformMM.h"

#include <jni.h>

namespace {

constexpr const char* TAG = "jni";

std::string javaText(JNIEnv* env, jstring text, const char* call) {
    if (!text) {
        ORCHARD_LOGW(TAG, "%s: a null string from Java is read as empty", call);
    }
    return engine::JniHelper::jstringToString(env, text);
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), engine::JniHelper::kJniVersion) != JNI_OK) {
        return JNI_ERR;
    }
    PaymentManager::setPlatformMaker([] { return PaymentPlaformMM::create(); });
    // Threads the library starts could not find the application's classes later.
    if (!engine::JniHelper::rememberClass(env, PaymentPlaformMM::kJavaClassName)) {
        ORCHARD_LOGW(TAG, "%s not found: payments will fail", PaymentPlaformMM::kJavaClassName);
    }
    return engine::JniHelper::kJniVersion;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), engine::JniHelper::kJniVersion) == JNI_OK) {
        engine::JniHelper::forgetClasses(env);
    }
    engine::JniHelper::setJavaVM(nullptr);
}

JNIEXPORT void JNICALL Java_org_orchard_NativeCallBacks_onPaymentFinish(JNIEnv* env, jclass,
                                                                        jboolean success,
                                                                        jstring code,
                                                                        jstring text) {
    NativeBridge::onPaymentFinish(success == JNI_TRUE, javaText(env, code, "onPaymentFinish"),
                                  javaText(env, text, "onPaymentFinish"));
}

JNIEXPORT void JNICALL Java_org_orchard_NativeCallBacks_onBoughtResult(JNIEnv* env, jclass,
                                                                       jboolean bought,
                                                                       jstring code) {
    NativeBridge::onBoughtResult(bought == JNI_TRUE, javaText(env, code, "onBoughtResult"));
}

JNIEXPORT void JNICALL Java_org_orchard_NativeCallBacks_onSDKInitFinish(JNIEnv*, jclass) {
    NativeBridge::onSDKInitFinish();
}

JNIEXPORT void JNICALL Java_org_orchard_NativeCallBacks_onSoundAndMusicOpened(JNIEnv*, jclass,
                                                                              jboolean open) {
    NativeBridge::onSoundAndMusicOpened(open == JNI_TRUE);
}

} // extern "C"
