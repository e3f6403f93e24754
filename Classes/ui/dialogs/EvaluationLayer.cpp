/*
 * Asks for a rating and settles the reward on closing. The go button sets the evaluated flag, and
 * the close handler reads it to decide on the gold.
 */
#include "ui/dialogs/EvaluationLayer.h"

#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

bool EvaluationLayer::init() {
    if (!Dialog::init("EvaluationLayer")) return false;
    onTap("Button_Go", &EvaluationLayer::menuGoCallback);
    closeButton_ = onTap("Button_Close", &EvaluationLayer::menuCloseCallback);
    onTap("Button_Back", &EvaluationLayer::menuBackCallback);
    return true;
}

void EvaluationLayer::menuGoCallback() {
    UserData& user = *UserData::getInstance();
    user.soundPlay(sound::kButton);
    user.setEvaluated();
    AndroidInterface::getInstance()->giveMeEvaluation();
    closeButton_->setVisible(true);
}

void EvaluationLayer::menuCloseCallback() {
    UserData& user = *UserData::getInstance();
    user.soundPlay(sound::kBack);
    // The flag must be read before it is set below, or closing without a rating would be paid too.
    if (user.getIsEvaluated()) user.giveEvaluationGold();
    // From here on the flag means that the request has been made, whatever the answer.
    user.setEvaluated();
    user.saveData();
    // Runs after the save and before close(), so the callback finds the profile up to date.
    if (callback_) callback_();
    close();
}

}  // namespace zorvanta
