/*
 * Builds a HUD whose two weapon icons stand at the positions of the layout's buttons, and resumes
 * from a pause through a countdown.
 */
#include "ui/battle/UILevelLayer.h"

#include "ui/Figures.h"

namespace zorvanta {

bool UILevelLayer::init() {
    if (!HudLayer::init({"Image_BossBloodBg"})) return false;
    onTap("Button_Pause", [this] {
        if (isInPlay()) showPauseMenu();
    });
    addFigure(*this, kNukeIcon, find("Button_Nuke")->getPosition(), kIconZ);
    addFigure(*this, kGuardIcon, find("Button_Guard")->getPosition(), kIconZ);
    return true;
}

void UILevelLayer::continueGame() {
    countDown(1);
}

}  // namespace zorvanta
