// A phone's services, as far as a desktop has them.

#include "platform/DeviceCalls.h"

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "host/device/Device.h"
#include "host/device/NameDialog.h"
#include "host/device/Toast.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"

namespace zorvanta {
namespace {

void sayUnavailable(const std::string& service) {
    host::Toast::show(service + " is not available on this device.");
}

}  // namespace

void showToastJNI(const char* message) {
    host::Toast::show(message);
}

void showAnnouncementJNI(const char* text) {
    host::Toast::show(text);
}

std::string getImeiJNI() {
    return host::deviceId(engine::dataDirectory());
}

int exitGameJNI() {
    engine::Director::instance().end();
    return 0;
}

int musicEnabledJNI() {
    return 1;
}

void changeNameJNI() {
    const std::string name = UserData::getInstance()->getUsername();
    host::NameDialog::open(
        name == UserData::kNoUsername ? "" : name,
        std::bind_front(&AndroidInterface::changeNameCallBack, AndroidInterface::getInstance()));
}

void callPhoneJNI(const char* /*number*/) {
    sayUnavailable("Dialling");
}

void moreGameJNI() {
    sayUnavailable("The list of more games");
}

void giveMeEvaluationJNI() {
    sayUnavailable("The rating page");
}

void showTapjoyOffersJNI() {
    sayUnavailable("The offer wall");
}

// A desktop sends no notifications, does not vibrate, and has no offer wall that could owe anything.

void setNotificationStateJNI(int /*state*/) {}
void pauseGameJNI() {}
void VibratorJNI(int /*milliseconds*/) {}
void getCurrTapjoyMoneyJNI() {}

}  // namespace zorvanta
