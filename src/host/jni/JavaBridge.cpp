/*
 * Calls static methods of the Java activity class from native code. setJavaVM must come first;
 * until then getEnv gives null and each call returns its empty value. The callVoid, callBool and
 * callString functions share one pattern: a StaticCall finds the environment, class and method,
 * the method is invoked if found, and finished() clears any exception before the result is used.
 * The StaticCall's destructor then drops the local references it holds.
 */
#include "host/jni/JavaBridge.h"

#include <vector>

namespace host::jni {

namespace {

JavaVM* gVM = nullptr;
// Kept because FindClass on a thread attached from native code generally searches only the system
// class loader, which does not know the application's classes.
jclass gActivityClass = nullptr;  // a global reference, when found at load

// A pending Java exception ends the call; it must not reach the next one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// One static method of the activity class, found for one call.
class StaticCall {
  public:
    // Each step needs the one before it, so a null method id stands for any failure. Check found()
    // before using the other members.
    StaticCall(const char* method, const char* signature) : env_(JavaBridge::getEnv()) {
        if (!env_) return;
        cls_ = gActivityClass;
        if (!cls_) {
            // Tried again for each call while no global reference exists. It is held apart from
            // cls_ so that the destructor never deletes the global one as a local.
            localClass_ = env_->FindClass(JavaBridge::kActivityClass);
            cls_ = localClass_;
        }
        if (!cls_) {
            clearException(env_);
            return;
        }
        id_ = env_->GetStaticMethodID(cls_, method, signature);
        if (!id_) clearException(env_);
    }
    // A native thread that stays attached does not return to Java, which would free local
    // references, so they would pile up without this.
    ~StaticCall() {
        for (jobject ref : locals_) env_->DeleteLocalRef(ref);
        if (localClass_) env_->DeleteLocalRef(localClass_);
    }
    // A copy would delete the same references twice.
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    bool found() const { return id_ != nullptr; }
    JNIEnv* env() const { return env_; }
    jclass cls() const { return cls_; }
    jmethodID id() const { return id_; }
    // A Java string that lives until the call is over; null when it cannot be made.
    jstring text(const std::string& value) {
        jstring s = env_->NewStringUTF(value.c_str());
        if (!s) {
            clearException(env_);
            return nullptr;
        }
        locals_.push_back(s);
        return s;
    }
    // True when the method returned normally.
    bool finished() { return !clearException(env_); }

  private:
    JNIEnv* env_ = nullptr;
    jclass cls_ = nullptr;
    jclass localClass_ = nullptr;
    jmethodID id_ = nullptr;
    std::vector<jobject> locals_;
};

// A count of 2 gives "(Ljava/lang/String;Ljava/lang/String;)V", a count of 0 "()V".
std::string stringSignature(std::size_t count) {
    std::string signature = "(";
    for (std::size_t i = 0; i < count; ++i) signature += "Ljava/lang/String;";
    return signature + ")V";
}

}  // namespace

void JavaBridge::setJavaVM(JavaVM* vm) {
    gVM = vm;
    JNIEnv* env = getEnv();
    // A later call replaces the machine but keeps the class already found.
    if (!env || gActivityClass) return;
    if (jclass local = env->FindClass(kActivityClass)) {
        gActivityClass = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    } else {
        clearException(env);
    }
}

JavaVM* JavaBridge::getJavaVM() {
    return gVM;
}

JNIEnv* JavaBridge::getEnv() {
    if (!gVM) return nullptr;
    void* env = nullptr;
    jint state = gVM->GetEnv(&env, JNI_VERSION_1_4);
    // Only a detached thread is attached. Any other error from GetEnv leaves env null, and that
    // null is returned.
    if (state == JNI_EDETACHED && gVM->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

void JavaBridge::callVoid(const char* method) {
    StaticCall call(method, "()V");
    if (!call.found()) return;
    call.env()->CallStaticVoidMethod(call.cls(), call.id());
    call.finished();
}

void JavaBridge::callVoid(const char* method, bool value) {
    StaticCall call(method, "(Z)V");
    if (!call.found()) return;
    call.env()->CallStaticVoidMethod(call.cls(), call.id(),
                                     static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE));
    call.finished();
}

// The pointers are borrowed for the call and must not be null, as each is dereferenced.
void JavaBridge::callVoid(const char* method, std::initializer_list<const std::string*> texts) {
    StaticCall call(method, stringSignature(texts.size()).c_str());
    if (!call.found()) return;
    std::vector<jvalue> args;
    for (const std::string* text : texts) {
        jvalue v{};
        v.l = call.text(*text);
        // If one string cannot be made, the method is not called at all; the strings already made
        // are released by the StaticCall.
        if (!v.l) return;
        args.push_back(v);
    }
    // The array form is used because the number of arguments is known only at run time.
    call.env()->CallStaticVoidMethodA(call.cls(), call.id(), args.data());
    call.finished();
}

bool JavaBridge::callBool(const char* method) {
    StaticCall call(method, "()Z");
    if (!call.found()) return false;
    jboolean result = call.env()->CallStaticBooleanMethod(call.cls(), call.id());
    // The exception is checked first, since the result means nothing after a throw. False
    // therefore stands for a failed call as well as for a Java false.
    return call.finished() && result == JNI_TRUE;
}

std::string JavaBridge::callString(const char* method) {
    StaticCall call(method, "()Ljava/lang/String;");
    if (!call.found()) return "";
    auto result = static_cast<jstring>(call.env()->CallStaticObjectMethod(call.cls(), call.id()));
    if (!call.finished()) return "";
    std::string text = toString(call.env(), result);
    // This reference came from the method, not from text(), so the StaticCall does not know of it.
    if (result) call.env()->DeleteLocalRef(result);
    return text;
}

std::string JavaBridge::toString(JNIEnv* env, jstring text) {
    if (!env || !text) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        clearException(env);
        return "";
    }
    // Copied before the release, after which the characters are no longer valid.
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

}  // namespace host::jni
