#pragma once

#include <jni.h>

#include <string>

namespace zorvanta {

constexpr jint kJniVersion = JNI_VERSION_1_6;

void setJavaVm(JavaVM* vm);

/// Converts to standard UTF-8; null gives the empty text.
std::string toUtf8(JNIEnv& env, jstring text);

/// A static method of AndroidHelper, looked up for one call on the calling thread. If it is missing or
/// throws, the call gives 0 or the empty text. No exception and no local reference is left behind.
class HelperMethod {
public:
    HelperMethod(const char* name, const char* signature);
    ~HelperMethod();
    HelperMethod(const HelperMethod&) = delete;
    HelperMethod& operator=(const HelperMethod&) = delete;

    explicit operator bool() const { return method_ != nullptr; }

    void call() { callVoid({}); }
    void call(int number) { callVoid({.i = number}); }
    void call(const char* text);
    int callForInt();
    std::string callForText();

private:
    void callVoid(jvalue argument);

    /// Null unless a frame of local references has been pushed.
    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

}  // namespace zorvanta
