/*
 * Finds the calling thread's JNI environment on construction and undoes on destruction only what
 * construction did. An inner scope on the same thread gets JNI_OK from GetEnv, so it leaves
 * detaching to the outer one. Construction and destruction must happen on the same thread, because
 * DetachCurrentThread acts on its caller.
 */
#include "engine/platform/android/JniThreadScope.h"

#include "engine/base/Log.h"
#include "engine/platform/android/JniHelper.h"

namespace engine {

namespace {

// The NDK's and the JDK's headers declare the out-parameter differently.
jint attach(JavaVM* vm, JNIEnv** env) {
#ifdef __ANDROID__
    return vm->AttachCurrentThread(env, nullptr);
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

} // namespace

JniThreadScope::JniThreadScope() {
    JavaVM* vm = JniHelper::getJavaVM();
    if (!vm) {
        return;
    }
    jint state = vm->GetEnv(reinterpret_cast<void**>(&_env), JniHelper::kJniVersion);
    if (state == JNI_OK) {
        return;
    }
    _env = nullptr;
    // Only a detached thread is worth attaching; another GetEnv error is logged and env() stays
    // null.
    if (state != JNI_EDETACHED || attach(vm, &_env) != JNI_OK) {
        ORCHARD_LOGE(JniHelper::TAG, "cannot attach this thread to the Java virtual machine");
        _env = nullptr;
        return;
    }
    _attachedHere = true;
}

JniThreadScope::~JniThreadScope() {
    if (_attachedHere) {
        JniHelper::getJavaVM()->DetachCurrentThread();
    }
}

} // namespace engine
