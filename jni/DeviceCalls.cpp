// A phone's services, which its Java layer provides.

#include "platform/DeviceCalls.h"

#include "engine/core/Log.h"
#include "jni/JavaBridge.h"

namespace zorvanta {
namespace {

constexpr const char* kTakesNothing = "()V";
constexpr const char* kTakesInt = "(I)V";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kGivesInt = "()I";
constexpr const char* kGivesText = "()Ljava/lang/String;";

}  // namespace

// The temporary lives to the end of the statement, so lookup, call and release of the local
// references all happen in this one line, as in the wrappers below.
void showToastJNI(const char* message) {
    HelperMethod("showToast", kTakesText).call(message);
}

void setNotificationStateJNI(int state) {
    HelperMethod("setNotificationState", kTakesInt).call(state);
}

void callPhoneJNI(const char* number) {
    HelperMethod("callPhone", kTakesText).call(number);
}

void showAnnouncementJNI(const char* text) {
    HelperMethod("showAnnouncement", kTakesText).call(text);
}

// The text is copied into a std::string before the temporary frees its Java references.
std::string getImeiJNI() {
    return HelperMethod("getImei", kGivesText).callForText();
}

int exitGameJNI() {
    engine::logDebug("android interface exit");
    HelperMethod method("exitGame", kGivesInt);
    const int result = method.callForInt();
    // The object is named so that it can be asked after the call. It is true if the method was
    // found, even if the call then threw.
    if (method) engine::logDebug("android interface exit2");
    engine::logDebug("android interface exit3");
    return result;
}

// A 0 can also mean that the method is missing or threw.
int musicEnabledJNI() {
    return HelperMethod("musicEnabled", kGivesInt).callForInt();
}

void pauseGameJNI() {
    HelperMethod("pauseGame", kTakesNothing).call();
}

void moreGameJNI() {
    HelperMethod("moreGame", kTakesNothing).call();
}

void VibratorJNI(int milliseconds) {
    HelperMethod("Vibrator", kTakesInt).call(milliseconds);
}

void changeNameJNI() {
    HelperMethod("changeName", kTakesNothing).call();
}

void giveMeEvaluationJNI() {
    HelperMethod("giveMeEvaluation", kTakesNothing).call();
}

void getCurrTapjoyMoneyJNI() {
    HelperMethod("getCurrTapjoyMoney", kTakesNothing).call();
}

void showTapjoyOffersJNI() {
    HelperMethod("showTapjoyOffers", kTakesNothing).call();
}

}  // namespace zorvanta
