// The device's side of AndroidInterface.

#include "platform/AndroidInterface.h"

#include <utility>

#include "logic/UserData.h"
#include "platform/DeviceCalls.h"
#include "platform/Slot.h"
#include "utils/Prelude.h"

namespace zorvanta {

AndroidInterface* AndroidInterface::getInstance() {
    return &immortal<AndroidInterface>();
}

void AndroidInterface::showToast(const std::string& message) {
    showToastJNI(message.c_str());
}

void AndroidInterface::setNotificationState(bool on) {
    setNotificationStateJNI(on ? 1 : 0);
}

void AndroidInterface::callPhone(const std::string& number) {
    callPhoneJNI(number.c_str());
}

void AndroidInterface::showAnnouncement(const std::string& text) {
    showAnnouncementJNI(text.c_str());
}

std::string AndroidInterface::getImei() {
    // The placeholder marks an id not yet asked for. Any other answer, even an empty one, is kept
    // and ends the asking.
    if (imei_ == kUnknownImei) imei_ = getImeiJNI();
    return imei_;
}

void AndroidInterface::exitGame() {
    exitGameJNI();
}

bool AndroidInterface::musicEnabled() {
    return musicEnabledJNI() == 1;
}

void AndroidInterface::pauseGame() {
    pauseGameJNI();
}

void AndroidInterface::moreGame() {
    moreGameJNI();
}

void AndroidInterface::vibrator(int milliseconds) {
    // The player's setting is checked here, so callers need not look at it.
    if (UserData::getInstance()->onVibrator()) VibratorJNI(milliseconds);
}

void AndroidInterface::changeName(const TextCallback& callback) {
    changeNameCallback_ = callback;
    changeNameJNI();
}

void AndroidInterface::giveMeEvaluation() {
    giveMeEvaluationJNI();
}

void AndroidInterface::getCurrTapjoyMoney() {
    getCurrTapjoyMoneyJNI();
}

void AndroidInterface::showTapjoyOffers(std::function<void()> callback) {
    // Stored before the wall opens, so that the credit finds it in the slot.
    tapjoyCallback_ = std::move(callback);
    showTapjoyOffersJNI();
}

void AndroidInterface::setVersionInfo(int /*versionCode*/, const std::string& versionName) {
    versionName_ = "v" + versionName;
}

void AndroidInterface::changeNameCallBack(const std::string& username) {
    UserData& profile = *UserData::getInstance();
    // The server is told without waiting for its verdict: the profile takes the name even if the
    // request fails.
    setUsernameRequest(username);
    profile.setUsername(username);
    // Hands over the name as the profile holds it, not the text that was entered.
    callSlot(changeNameCallback_, profile.getUsername());
}

void AndroidInterface::addMoneyWithTayjoy(int amount) {
    // Zero or less credits nothing and leaves the callback waiting for a later amount.
    if (amount < 1) return;
    logDebug(" ---- addMoneyWithTayjoy ----------- %d ", amount);
    UserData& profile = *UserData::getInstance();
    profile.addGolds(amount);
    profile.saveData();
    logDebug(" ---- addMoneyWithTayjoy ----------- 11 ");
    if (tapjoyCallback_) {
        logDebug(" ---- addMoneyWithTayjoy ----------- 22 ");
        // The slot is emptied before the call. The callback therefore runs once, and one that
        // opens the wall again can store a successor without losing it.
        std::exchange(tapjoyCallback_, nullptr)();
    }
    logDebug(" ---- addMoneyWithTayjoy ----------- 33 ");
}

}  // namespace zorvanta
