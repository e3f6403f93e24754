/*
 * Ties a lesson page's Go button to the tutorial's progress: the tap stores the mark given to
 * init, closes the dialog and then runs the go-back callback if one was set.
 */
#include "ui/battle/LessonDialog.h"

#include "logic/UserData.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

bool LessonDialog::init(std::string_view layoutName, GuideMark passed) {
    if (!Dialog::init(layoutName)) return false;
    onTap("Button_go", [this, passed] { menugoCallback(passed); });
    return true;
}

void LessonDialog::menugoCallback(GuideMark passed) {
    UserData* user = UserData::getInstance();
    user->soundPlay(sound::kButton);
    user->setGuideMark(passed);
    close();
    if (goBack_) goBack_();
}

}  // namespace zorvanta
