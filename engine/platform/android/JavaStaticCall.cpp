/*
 * Hands both forms of static Java call straight to JniHelper and returns its result unchanged, so
 * that jni.h is needed here and not by callers.
 */
#include "engine/platform/android/JavaStaticCall.h"

#include "engine/platform/android/JniHelper.h"

namespace engine {

bool JavaStaticCall::voidMethod(const std::string& className, const std::string& method) {
    return JniHelper::callStaticVoidMethod(className, method);
}

bool JavaStaticCall::voidMethod(const std::string& className, const std::string& method,
                                const std::string& argument) {
    return JniHelper::callStaticVoidMethod(className, method, argument);
}

} // namespace engine
