/*
 * Carries calls and strings between C++ and Java. A static call takes its environment from a
 * JniThreadScope, finds the class, looks up the method and runs it. Pending Java exceptions are
 * cleared after each look-up and call, since JNI permits few functions while one is pending. The
 * virtual machine pointer and the remembered classes are shared between threads, the first as an
 * atomic, the second under a mutex.
 */
#include "engine/platform/android/JniHelper.h"

#include "engine/base/Log.h"
#include "engine/platform/android/JniThreadScope.h"
#include "engine/platform/android/UnicodeConversion.h"

#include <atomic>
#include <map>
#include <mutex>

namespace engine {

namespace {

std::atomic<JavaVM*> s_vm{nullptr};
std::mutex s_classLock;
// The values are global references, valid on any thread until deleted. Hold s_classLock while
// using the map.
std::map<std::string, jclass>& classes() {
    static std::map<std::string, jclass> remembered;
    return remembered;
}

// A local reference to the class: a remembered one, else whatever this thread's loader finds.
jclass findClass(JNIEnv* env, const std::string& className) {
    {
        std::lock_guard<std::mutex> lock(s_classLock);
        auto found = classes().find(className);
        if (found != classes().end()) {
            // Made under the lock, so the global reference cannot be deleted meanwhile. The caller
            // gets a local reference to delete, as it does from FindClass.
            return static_cast<jclass>(env->NewLocalRef(found->second));
        }
    }
    // On a thread attached from native code this searches the system class loader, which does not
    // know the application's own classes; those must be remembered beforehand.
    jclass local = env->FindClass(className.c_str());
    if (JniHelper::clearException(env, "looking up " + className) || !local) {
        return nullptr;
    }
    return local;
}

template <typename Call>
bool callStatic(const std::string& className, const std::string& method, const char* signature,
                Call call) {
    JniThreadScope scope;
    JNIEnv* env = scope.env();
    if (!env) {
        ORCHARD_LOGW(JniHelper::TAG, "no Java virtual machine for %s.%s", className.c_str(),
                     method.c_str());
        return false;
    }
    jclass type = findClass(env, className);
    if (!type) {
        return false;
    }
    const std::string what = className + "." + method + signature;
    jmethodID id = env->GetStaticMethodID(type, method.c_str(), signature);
    // The exception check comes first so that a failed look-up is cleared as well as reported.
    bool ok = !JniHelper::clearException(env, "looking up " + what) && id;
    if (ok) {
        call(env, type, id);
        ok = !JniHelper::clearException(env, "calling " + what);
    }
    // A native thread may not return to Java for a long time, so local references would pile up if
    // left to be freed then.
    env->DeleteLocalRef(type);
    return ok;
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    s_vm = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return s_vm;
}

std::string JniHelper::jstringToString(JNIEnv* env, jstring text) {
    if (!env || !text) {
        return {};
    }
    // Goes through UTF-16 because JNI's own UTF functions use modified UTF-8, which encodes
    // characters above U+FFFF differently.
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    static_assert(sizeof(jchar) == sizeof(char16_t));
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (clearException(env, "reading a Java string")) {
        return {};
    }
    return utf16ToUtf8(units.data(), units.size());
}

jstring JniHelper::newJavaString(JNIEnv* env, const std::string& utf8) {
    std::u16string units = utf8ToUtf16(utf8);
    jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                  static_cast<jsize>(units.size()));
    return clearException(env, "making a Java string") ? nullptr : text;
}

bool JniHelper::rememberClass(JNIEnv* env, const std::string& className) {
    jclass local = env->FindClass(className.c_str());
    if (clearException(env, "looking up " + className) || !local) {
        return false;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    std::lock_guard<std::mutex> lock(s_classLock);
    jclass& slot = classes()[className];
    // Remembering a name again replaces its class, and the old global reference would leak without
    // this.
    if (slot) {
        env->DeleteGlobalRef(slot);
    }
    slot = global;
    return true;
}

void JniHelper::forgetClasses(JNIEnv* env) {
    std::lock_guard<std::mutex> lock(s_classLock);
    for (auto& [name, type] : classes()) {
        env->DeleteGlobalRef(type);
    }
    classes().clear();
}

bool JniHelper::callStaticVoidMethod(const std::string& className, const std::string& method) {
    return callStatic(className, method, "()V", [](JNIEnv* env, jclass type, jmethodID id) {
        env->CallStaticVoidMethod(type, id);
    });
}

bool JniHelper::callStaticVoidMethod(const std::string& className, const std::string& method,
                                     const std::string& argument) {
    return callStatic(className, method, "(Ljava/lang/String;)V",
                      [&argument](JNIEnv* env, jclass type, jmethodID id) {
                          jstring text = newJavaString(env, argument);
                          if (text) {
                              env->CallStaticVoidMethod(type, id, text);
                              env->DeleteLocalRef(text);
                          }
                      });
}

void JniHelper::detachCurrentThread() {
    JavaVM* vm = s_vm;
    JNIEnv* env = nullptr;
    // GetEnv succeeds only on an attached thread, so one that was never attached is left alone.
    if (vm && vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK) {
        vm->DetachCurrentThread();
    }
}

// True means that an exception was pending, so callers treat it as failure. The description is
// printed before clearing, which discards the exception.
bool JniHelper::clearException(JNIEnv* env, const std::string& during) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionDescribe();
    env->ExceptionClear();
    ORCHARD_LOGE(TAG, "Java exception while %s", during.c_str());
    return true;
}

} // namespace engine
