/*
 * Supplies the shared level map with the boss levels' values and starts a boss battle on a tap
 * when the energy suffices.
 */
#include "scene/BossLevelScene.h"

#include "utils/ResourceNames.h"

namespace zorvanta {

const BossLevelScene::Rules BossLevelScene::kRules{
    .mode = GameMode::Boss,
    .header = "Image_BossLevel",
    .routeLayout = "LevelLayer4",
    .lastLevel = UserData::kMaxBossLevel,
    .energyCost = 3,
    .markerOffset = {0, 0},
    .tapLogPrefix = "boss level = ",
    .highestOpenLevel = &UserData::currBossLevel,
    .starsOf = &UserData::getBossLevelStar,
    .choose = &UserData::setClickBossLevel,
};

void BossLevelScene::onEntryFinished() {
    UserData::getInstance()->musicPlay(sound::kMenuMusic);
}

// checkEnergy opens the energy dialog itself, so a tap that cannot be paid for ends here without
// the button sound.
void BossLevelScene::menuStartCallback() {
    if (!checkEnergy()) return;
    UserData::getInstance()->soundPlay(sound::kButton);
    startBattle();
}

}  // namespace zorvanta
