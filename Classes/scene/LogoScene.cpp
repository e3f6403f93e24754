/*
 * Shows one or two logos while the game's data is loaded, then fades to the splash scene. With a
 * publisher's logo the path is showSpLogo, then showCpLogo; without one it starts at showCpLogo.
 * The loading hangs on showCpLogo, which both paths reach.
 */
#include "scene/LogoScene.h"

#include "data/DataCenter.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "scene/SplashScene.h"
#include "utils/Fade.h"

namespace zorvanta {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kCpLogoSeconds = 1;
constexpr float kSpLogoSeconds = 2;

void loadGame() {
    DataCenter::getInstance()->loadData();
    UserData::getInstance()->loadData();

    AndroidInterface& server = *AndroidInterface::getInstance();
    server.getDateRequest([](const std::string& date) { UserData::getInstance()->setTodayByString(date); });
    server.getControlKeysRequest();
}

void showSplash() {
    fadeTo(SplashScene::createScene(), kFadeSeconds);
}

}  // namespace

bool LogoScene::init() {
    cpLogo_ = addChild(Sprite::create("cp_logo.png"));
    if (cpLogo_) cpLogo_->setPosition(visibleCenter());
    return true;
}

void LogoScene::onEntryFinished() {
    if (spLogo_) {
        showSpLogo();
    } else {
        showCpLogo();
    }
}

// Drops the date request that loadGame may have left open.
void LogoScene::onExit() {
    AndroidInterface::getInstance()->cancelDateRequest();
}

void LogoScene::showCpLogo() {
    if (spLogo_) spLogo_->setVisible(false);
    if (cpLogo_) cpLogo_->runAction(act::fadeIn(kFadeSeconds));
    // Runs on the layer, not on the logo, so the game moves on even if the picture is missing.
    // loadGame stands before the delay so that the data is asked for before the splash scene is
    // made.
    runAction(act::sequence({act::call(loadGame), act::delay(kCpLogoSeconds), act::call(showSplash)}));
}

void LogoScene::showSpLogo() {
    spLogo_->runAction(act::sequence(
        {act::delay(kSpLogoSeconds), act::fadeOut(kFadeSeconds), act::call([this] { showCpLogo(); })}));
}

}  // namespace zorvanta
