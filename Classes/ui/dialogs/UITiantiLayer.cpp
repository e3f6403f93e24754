#include "ui/dialogs/UITiantiLayer.h"

#include "engine/scene/Director.h"
#include "logic/UserData.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

bool UITiantiLayer::init() {
    if (!Dialog::init("TiantiLayer")) return false;
    onTap("Button_back", &UITiantiLayer::menuCloseCallback);
    onTap("Button_Go", &UITiantiLayer::menuGoCallback);
    return true;
}

void UITiantiLayer::menuCloseCallback() {
    UserData::getInstance()->soundPlay(sound::kBack);
    close();
}

void UITiantiLayer::menuGoCallback() {
    UserData& profile = *UserData::getInstance();
    profile.soundPlay(sound::kButton);
    profile.setGameMode(GameMode::Endless);
    //LOAD1
}

}  // namespace zorvanta
