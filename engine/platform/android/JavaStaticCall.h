#pragma once

#include <string>

namespace engine {

// Static Java methods "()V" and "(Ljava/lang/String;)V" for code that has no business with the
// JNI types. False, with a log line, when there is no Java virtual machine (a desktop run, or
// a build made without a JDK), no such class or method, or the method threw.
class JavaStaticCall {
public:
    static bool voidMethod(const std::string& className, const std::string& method);
    static bool voidMethod(const std::string& className, const std::string& method,
                           const std::string& argument);
};

} // namespace engine
