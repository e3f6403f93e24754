/*
 * Wires the four buttons of the pause menu. Going on is left to the handler, going back leaves for
 * the READY scene, and the other two buttons open further layers on top of this one. A handler has
 * to be set for the go button to do more than play its sound.
 */
#include "ui/battle/UIPauseLayer.h"

#include "logic/UserData.h"
#include "platform/UmengHelper.h"
#include "scene/LoadScene.h"
#include "ui/Figures.h"
#include "ui/dialogs/UIContactUsLayer.h"
#include "ui/dialogs/UISettingLayer.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr char kServiceFigure[] = "kefu";
constexpr int kLayoutZ = 10;
constexpr int kContactZ = 11;
// Higher than both other layers, so the settings cover the menu and the contact layer alike.
constexpr int kSettingsZ = 9999;
constexpr int kSettingsTag = 400;

}  // namespace

bool UIPauseLayer::init() {
    if (!initLayout("PauseLayer", kLayoutZ)) return false;
    onTap("Button_Back", &UIPauseLayer::menuBackCallback);
    onTap("Button_Go", &UIPauseLayer::menuGoCallback);
    onTap("Button_setting", &UIPauseLayer::menuSettingCallback);
    addCenteredFigure(*onTap("Button_ContactUs", &UIPauseLayer::menuContactUsCallback), kServiceFigure);
    return true;
}

void UIPauseLayer::menuBackCallback() {
    const UserData* user = UserData::getInstance();
    user->soundPlay(sound::kBack);
    // Only Normal mode has a level to report: quitting counts as a failed level, and also as an
    // event named after the level with "_Cancel" added.
    if (user->getGameMode() == GameMode::Normal) {
        const std::string level = UmengHelper::levelName(user->getClickLevel());
        UmengHelper::failLevel(level);
        UmengHelper::eventRecord(level + "_Cancel");
    }
    LoadScene::goTo(SceneID::READY);
}

void UIPauseLayer::menuGoCallback() {
    UserData::getInstance()->soundPlay(sound::kButton);
    if (handler_) handler_->continueGame();
}

void UIPauseLayer::menuSettingCallback() {
    UserData::getInstance()->soundPlay(sound::kButton);
    // The tag marks an open settings layer, so a second tap does not stack another one on it.
    if (!getChildByTag(kSettingsTag)) addChild(UISettingLayer::create(), kSettingsZ, kSettingsTag);
}

void UIPauseLayer::menuContactUsCallback() {
    UserData::getInstance()->soundPlay(sound::kButton);
    addChild(UIContactUsLayer::create(), kContactZ);
}

}  // namespace zorvanta
