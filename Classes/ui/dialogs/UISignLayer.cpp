/*
 * Runs the sign-in dialog. createForDate() hands the date to the profile, which then supplies the
 * day to mark and tells whether today's reward is taken. That answer reaches both buttons through
 * showTaken(), so either signing or closing is on offer, not both.
 */
#include "ui/dialogs/UISignLayer.h"

#include "logic/UserData.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr int kDays = 7;

}  // namespace

Ref<UISignLayer> UISignLayer::createForDate(const std::string& date,
                                            const std::function<void()>& closeCallback) {
    UserData& profile = *UserData::getInstance();
    profile.setShowPopSign(true);
    // Set before the dialog is built and updated, since the day and the reward's state are read
    // back from the profile.
    profile.setTodayByString(date);
    Ref<UISignLayer> dialog = create(closeCallback);
    if (dialog) dialog->updateDay(profile.getDailyDays());
    return dialog;
}

bool UISignLayer::init() {
    if (!Dialog::init("SignLayer")) return false;
    closeButton_ = onTap("Button_Close", &UISignLayer::menuCloseCallback);
    signButton_ = onTap("Button_Sign", &UISignLayer::menuSignCallback);
    return true;
}

void UISignLayer::updateDay(int day) {
    for (int i = 1; i <= kDays; ++i) {
        // A day outside 1 to 7 matches no i, and all seven marks are then hidden.
        find(format("Image_Day%db", i))->setVisible(i == day);
        find(format("Image_Day%db_Gift", i))->setVisible(i == day);
        find(format("Label_Day%db", i))->setVisible(i == day);
    }
    showTaken(UserData::getInstance()->isGetTodayDailyAward());
}

void UISignLayer::showTaken(bool taken) {
    signButton_->setAvailable(!taken);
    closeButton_->setVisible(taken);
}

void UISignLayer::menuSignCallback() {
    UserData& profile = *UserData::getInstance();
    profile.soundPlay(sound::kButton);
    // A further tap finds the reward already taken and only refreshes the buttons.
    if (!profile.isGetTodayDailyAward()) profile.getTodayDailyAward();
    showTaken(true);
}

void UISignLayer::menuCloseCallback() {
    if (closeCallback_) closeCallback_();
    dismiss();
}

}  // namespace zorvanta
