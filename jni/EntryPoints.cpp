// What the Java layer calls. It does so on the main thread, the one that runs the frames.

#include "jni/JavaBridge.h"
#include "platform/AndroidInterface.h"

using zorvanta::AndroidInterface;
using zorvanta::toUtf8;

extern "C" {

// The Java runtime calls this as it loads the library, before the native methods below can run.
// The VM is stored here because HelperMethod reaches its environment through it. The returned
// version must be one that the VM supports, or the load fails.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    zorvanta::setJavaVm(vm);
    AndroidInterface::getInstance()->setServerHost(ZORVANTA_SERVER_HOST);
    return zorvanta::kJniVersion;
}

// The runtime finds this function by its name, made of package, class and method, so a rename on
// either side breaks the link.
JNIEXPORT void JNICALL Java_com_pelmar_zorvanta_AndroidHelper_setVersionInfo(JNIEnv* env, jobject, jint code,
                                                                             jstring name) {
    // A null name arrives as empty text.
    AndroidInterface::getInstance()->setVersionInfo(code, toUtf8(*env, name));
}

JNIEXPORT void JNICALL Java_com_pelmar_zorvanta_AndroidHelper_changeNameCallBack(JNIEnv* env, jobject,
                                                                                 jstring name) {
    AndroidInterface::getInstance()->changeNameCallBack(toUtf8(*env, name));
}

JNIEXPORT void JNICALL Java_com_pelmar_zorvanta_AndroidHelper_addMoneyWithTapjoyCallBack(JNIEnv*, jobject,
                                                                                         jint amount) {
    AndroidInterface::getInstance()->addMoneyWithTayjoy(amount);
}

}  // extern "C"
