#pragma once

#include <jni.h>

#include <string>

namespace engine {

// What the library needs of the Java virtual machine that loaded it: the machine itself, Java
// strings converted both ways, and calls of static Java methods from any thread.
//
// Class names are in JNI form ("org/orchard/QuincellaMMActivity"). On Android a thread the
// library started sees only the system's classes, so the application's classes are looked up
// once while the library loads (rememberClass) and found from there afterwards.
class JniHelper {
public:
    static constexpr const char* TAG = "jni";
    static constexpr jint kJniVersion = JNI_VERSION_1_6;

    // Kept from JNI_OnLoad; null on a desktop run without Java.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The string's characters in UTF-8, exactly (any Java string); a null string gives "".
    static std::string jstringToString(JNIEnv* env, jstring text);
    // A new local reference; null when the machine cannot make it.
    static jstring newJavaString(JNIEnv* env, const std::string& utf8);

    // Keeps a global reference to the class; false (nothing pending) when it cannot be found.
    static bool rememberClass(JNIEnv* env, const std::string& className);
    static void forgetClasses(JNIEnv* env);

    // Static Java methods "()V" and "(Ljava/lang/String;)V", called on the calling thread
    // (attached for the call when needed). False, with a log line and no Java exception left
    // pending, when there is no machine, no such class or method, or the method threw.
    static bool callStaticVoidMethod(const std::string& className, const std::string& method);
    static bool callStaticVoidMethod(const std::string& className, const std::string& method,
                                     const std::string& argument);

    // Called before a thread that used Java ends: detaches it if it is attached. Never on a
    // thread that Java itself started.
    static void detachCurrentThread();

    // Clears and logs a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env, const std::string& during);
};

} // namespace engine
