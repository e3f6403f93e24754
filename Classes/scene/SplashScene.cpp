/*
 * Shows the title layout with its animation and, on a tap on the layout's root, plays the welcome
 * sound and fades to the main menu.
 */
#include "scene/SplashScene.h"

#include "logic/UserData.h"
#include "scene/MainMenuScene.h"
#include "ui/Figures.h"
#include "utils/Fade.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr char kTitleAnimation[] = "qidongyemian";
constexpr int kLayoutZ = 100;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

bool SplashScene::init() {
    if (!initLayout("SplashLayer", kLayoutZ)) return false;
    root()->onTap(menuSplashCallback);
    // One above the layout's 100, or the layout would cover the title.
    addFigure(*this, kTitleAnimation, {visibleCenter().x, 90}, kLayoutZ + 1);
    return true;
}

void SplashScene::menuSplashCallback() {
    UserData::getInstance()->soundPlay(sound::kWelcome);
    fadeTo(MainMenuScene::createScene(), kFadeSeconds);
}

}  // namespace zorvanta
