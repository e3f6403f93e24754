// Where the hangar leads.
#include "engine/scene/Director.h"
#include "logic/UserData.h"
#include "scene/BossLevelScene.h"
#include "scene/LevelScene.h"
#include "scene/LoadScene.h"
#include "scene/ReadyScene.h"
#include "scene/UpgradeScene1.h"
#include "ui/dialogs/UIEndlessLayer.h"
#include "ui/dialogs/UIRankLayer.h"
#include "utils/Fade.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

// None matches no screen, so the hangar then stays as it is. Endless and Ladder share one way
// forward, straight to the fight, while Normal and Boss each pass through a level screen first.
void goOn() {
    switch (UserData::getInstance()->getGameMode()) {
        case GameMode::Normal: return fadeTo(LevelScene::createScene());
        case GameMode::Boss: return fadeTo(BossLevelScene::createScene());
        case GameMode::Endless:
        case GameMode::Ladder: return LoadScene::goTo(SceneID::FIGHT);
        case GameMode::None: return;
    }
}

// Not the mirror of goOn: here Normal and Boss share the main menu, and Endless and Ladder part
// again.
void goBack() {
    switch (UserData::getInstance()->getGameMode()) {
        case GameMode::Normal:
        case GameMode::Boss: return LoadScene::goTo(SceneID::MAIN_MENU);
        case GameMode::Endless: return fadeTo(UIEndlessLayer::createScene());
        case GameMode::Ladder: return fadeTo(UIRankLayer::createScene());
        case GameMode::None: return;
    }
}

void visitUpgrades() {
    Director::instance().pushScene(UpgradeScene1::createScene());
}

}  // namespace

void ReadyScene::menuStartCallback() {
    leaveWithFighter(goOn);
}

void ReadyScene::menuUpgradeCallBack() {
    leaveWithFighter(visitUpgrades);
}

void ReadyScene::menuCloseCallback() {
    UserData::getInstance()->soundPlay(sound::kBack);
    goBack();
}

// The fighter has to be bought before either exit is taken. The list also lets locked fighters be
// tried, and a finished switch writes even those to the profile, so this check is what keeps them
// from being flown or upgraded from here.
void ReadyScene::leaveWithFighter(void (*leave)()) {
    UserData::getInstance()->soundPlay(sound::kButton);
    // The next screen takes the profile's fighter, and the profile follows only when a switch is over.
    preview_->whenSettled([this, leave] {
        const int heroId = preview_->getHeroId();
        // The action may have waited for a switch to end, and another button can have begun a
        // scene change in the meantime.
        if (Director::instance().isChangingScene()) return;
        if (UserData::getInstance()->isBoughtHero(heroId)) {
            leave();
        } else {
            showUnBoughtHeroRecommendLayer(heroId);
        }
    });
}

}  // namespace zorvanta
