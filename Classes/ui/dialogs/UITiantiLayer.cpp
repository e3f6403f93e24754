/*
 * Wires two buttons: one dismisses the dialog, the other selects endless mode and moves on to the
 * READY scene.
 */
#include "ui/dialogs/UITiantiLayer.h"

#include "logic/UserData.h"
#include "scene/LoadScene.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

bool UITiantiLayer::init() {
    if (!Dialog::init("TiantiLayer")) return false;
    onTap("Button_back", &UITiantiLayer::menuCloseCallback);
    onTap("Button_Go", &UITiantiLayer::menuGoCallback);
    return true;
}

void UITiantiLayer::menuGoCallback() {
    UserData& profile = *UserData::getInstance();
    profile.soundPlay(sound::kButton);
    // goTo() is given nothing but the scene, so the mode is left in the profile before the switch.
    profile.setGameMode(GameMode::Endless);
    LoadScene::goTo(SceneID::READY);
}

}  // namespace zorvanta
