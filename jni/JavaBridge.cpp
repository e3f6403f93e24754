/*
 * Calls static Java methods for native code and converts text both ways through Java's String
 * class. A HelperMethod finds the thread's environment, pushes a frame of local references and
 * looks its method up; if one of these steps fails, its calls do nothing or give an empty result,
 * and its destructor pops the frame. `setJavaVm` must come first. Exceptions are cleared along the
 * way, since JNI permits few calls while one is pending.
 */
#include "jni/JavaBridge.h"

#include <string_view>

namespace zorvanta {
namespace {

constexpr const char* kHelperClass = "com/pelmar/zorvanta/AndroidHelper";
// The longest paths need five: the class, then for a text argument the bytes, the String class,
// the charset's name and the new string.
constexpr jint kLocalReferences = 8;

// JNI's own conversions use a dialect of UTF-8 that garbles characters such as emoji, so Java's do the work.
constexpr const char* kCharset = "UTF-8";

JavaVM* javaVm = nullptr;

/// Clears the pending exception and says whether there was one.
bool threw(JNIEnv& env) {
    const bool pending = env.ExceptionCheck();
    env.ExceptionClear();
    return pending;
}

/// Null on failure. The references that it makes are the caller's frame's to free.
jobject toJava(JNIEnv& env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(size);
    // On failure the array is null and must not be filled.
    if (threw(env)) return nullptr;
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env.FindClass("java/lang/String");
    jmethodID constructor = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject string = env.NewObject(stringClass, constructor, bytes, env.NewStringUTF(kCharset));
    return threw(env) ? nullptr : string;
}

}  // namespace

void setJavaVm(JavaVM* vm) {
    javaVm = vm;
}

std::string toUtf8(JNIEnv& env, jstring text) {
    if (!text) return {};
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes =
        static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF(kCharset)));
    // After an exception `bytes` is no usable array, so this test comes before its length is read.
    if (threw(env)) return {};
    const jsize size = env.GetArrayLength(bytes);
    std::string converted(size, '\0');
    env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(converted.data()));
    return converted;
}

HelperMethod::HelperMethod(const char* name, const char* signature) {
    void* current = nullptr;
    // GetEnv fails on a thread that is not attached to the VM; the object then stays empty.
    if (!javaVm || javaVm->GetEnv(&current, kJniVersion) != JNI_OK) return;
    JNIEnv& env = *static_cast<JNIEnv*>(current);
    if (env.PushLocalFrame(kLocalReferences) == JNI_OK) {
        // Set only once the frame is pushed, because the destructor pops a frame exactly when this
        // is set.
        env_ = &env;
        class_ = env.FindClass(kHelperClass);
    }
    if (class_) method_ = env.GetStaticMethodID(class_, name, signature);
    // A failed lookup leaves an exception pending, which would otherwise surface in the Java
    // caller.
    env.ExceptionClear();
}

HelperMethod::~HelperMethod() {
    // This frees the class and whatever the calls made. Null means that no reference is handed on
    // to the outer frame.
    if (env_) env_->PopLocalFrame(nullptr);
}

void HelperMethod::call(const char* text) {
    if (jobject string = method_ ? toJava(*env_, text) : nullptr) callVoid({.l = string});
}

void HelperMethod::callVoid(jvalue argument) {
    if (!method_) return;
    // As many values are read as the descriptor has arguments, so for `()V` the empty one is
    // ignored.
    env_->CallStaticVoidMethodA(class_, method_, &argument);
    threw(*env_);
}

int HelperMethod::callForInt() {
    if (!method_) return 0;
    const jint result = env_->CallStaticIntMethod(class_, method_);
    // The result of a call that threw is undefined, hence the 0.
    return threw(*env_) ? 0 : result;
}

std::string HelperMethod::callForText() {
    if (!method_) return {};
    const auto result = static_cast<jstring>(env_->CallStaticObjectMethod(class_, method_));
    return threw(*env_) ? std::string() : toUtf8(*env_, result);
}

}  // namespace zorvanta
