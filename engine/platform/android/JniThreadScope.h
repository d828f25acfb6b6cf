#pragma once

#include <jni.h>

namespace engine {

// The calling thread's JNI environment for the length of a scope. A thread that the Java
// virtual machine does not know yet is attached for the scope and detached at its end; a
// thread that was attached already (a Java thread, the game thread) is left as it was.
class JniThreadScope {
public:
    JniThreadScope();
    ~JniThreadScope();
    JniThreadScope(const JniThreadScope&) = delete;
    JniThreadScope& operator=(const JniThreadScope&) = delete;

    // Null without a virtual machine or when attaching failed.
    JNIEnv* env() const { return _env; }
    bool attachedHere() const { return _attachedHere; }

private:
    JNIEnv* _env = nullptr;
    bool _attachedHere = false;
};

} // namespace engine
