// The build without a JDK has no JNI headers and no bridge: every call into Java fails the
// way it does on a desktop run that no Java machine loaded.
#include "engine/platform/android/JavaStaticCall.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
bool refuse(const std::string& className, const std::string& method) {
    ORCHARD_LOGW("jni", "built without a JDK: no Java virtual machine for %s.%s", className.c_str(),
                 method.c_str());
    return false;
}
} // namespace

bool JavaStaticCall::voidMethod(const std::string& className, const std::string& method) {
    return refuse(className, method);
}

bool JavaStaticCall::voidMethod(const std::string& className, const std::string& method,
                                const std::string&) {
    return refuse(className, method);
}

} // namespace engine
