/*
 * Fits the shared map to the campaign by giving it values and deciding when a battle may start. A
 * start needs energy and, on later levels, a secondary weapon or the player's word to go without
 * one. A player who has reached the guide's ReadyGo mark is led to level 1 first.
 */
#include "scene/LevelScene.h"

#include "scene/ReadyScene.h"
#include "ui/battle/Guider.h"
#include "ui/dialogs/UIEndlessLayer.h"
#include "ui/dialogs/WeaponNotArmLayer.h"
#include "utils/Fade.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

/// Later levels are meant to be flown with a secondary weapon.
constexpr int kLastUnarmedLevel = 5;
constexpr int kLeaderboardZ = 10;

}  // namespace

const LevelScene::Rules LevelScene::kRules{
    .mode = GameMode::Normal,
    .header = "Image_NormalLevel",
    .routeLayout = "LevelLayer",
    .lastLevel = UserData::kMaxLevel,
    .energyCost = 1,
    .markerOffset = {2, 2},
    .tapLogPrefix = "tag=",
    .highestOpenLevel = &UserData::currLevel,
    .starsOf = &UserData::getLevelStar,
    .choose = &UserData::setClickLevel,
};

void LevelScene::onEntryFinished() {
    if (UserData::getInstance()->getGuideMark() != GuideMark::ReadyGo) return;
    // Replaces the choice that onEnter made, so that a start from the guide leads to level 1.
    focusOn(1);
    map().lightRouteTo(1);
    Guider::showGuide(this, GuideMark::LevelStart);
}

void LevelScene::menuStartCallback() {
    const UserData& user = *UserData::getInstance();
    user.soundPlay(sound::kButton);
    if (!checkEnergy()) return;
    // Level 5 still starts at once; level 6 brings the reminder if unBoughtAnyWeapons holds.
    if (user.getClickLevel() > kLastUnarmedLevel && user.unBoughtAnyWeapons()) {
        remindOfWeapon();
    } else {
        startBattle();
    }
}

void LevelScene::menuIntoEventCallBack() {
    UserData& user = *UserData::getInstance();
    user.soundPlay(sound::kButton);
    user.setGameMode(GameMode::Endless);
    addChild(UIEndlessLayer::create(), kLeaderboardZ);
}

void LevelScene::remindOfWeapon() {
    const auto reminder = WeaponNotArmLayer::create();
    if (!reminder) return;
    // Energy was checked before the reminder opened, so this goes straight to startBattle. The
    // callback captures the scene and is tied to its life; the other one captures nothing and
    // needs no guard.
    reminder->setForceCallback(whileAlive(this, [this] {
        UserData::getInstance()->soundPlay(sound::kBack);
        startBattle();
    }));
    reminder->setArmCallBack([] {
        UserData::getInstance()->soundPlay(sound::kButton);
        fadeTo(ReadyScene::createSceneWithPopWeaponOn());
    });
    addChild(reminder, kDialogZ);
}

}  // namespace zorvanta
