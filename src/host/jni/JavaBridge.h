#pragma once
// The game's side of the Java activity: the virtual machine handed over when
// the library loads, and calls of the activity class's static methods. Each
// call looks its method up by name and signature; when the lookup fails or
// the method throws, the Java exception is cleared and the call gives its
// empty value. Every local reference made for a call is deleted after it.

#include <jni.h>

#include <initializer_list>
#include <string>

namespace host::jni {

class JavaBridge {
  public:
    static constexpr const char* kActivityClass = "com/customQuillfen/BaseQuillfenActivity";

    // Keeps the machine and, when it can be found, the activity class.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // This thread's environment, attaching the thread when it is not yet
    // known to the machine; null without a machine.
    static JNIEnv* getEnv();

    static void callVoid(const char* method);
    static void callVoid(const char* method, bool value);
    // Every argument a Java string ("(Ljava/lang/String;...)V").
    static void callVoid(const char* method, std::initializer_list<const std::string*> texts);
    static bool callBool(const char* method);
    static std::string callString(const char* method);

    // A Java string as the program's text; "" for null.
    static std::string toString(JNIEnv* env, jstring text);
};

}  // namespace host::jni
