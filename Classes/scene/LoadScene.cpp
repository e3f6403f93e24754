/*
 * Shows a tip and a percentage while the files for the next screen are loaded, then fades to it.
 * Once entry has finished, update takes one step a frame: first the armatures of the target's
 * list, then its images, and before a battle the waves, the sounds and the armatures that the
 * level itself needs. Loads run in the background and report through callbacks. The scene leaves
 * only when every request has been answered and every extra step taken.
 */
#include "scene/LoadScene.h"

#include "data/DataCenter.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "logic/UserData.h"
#include "scene/FightScene.h"
#include "scene/LoadingLists.h"
#include "scene/MainMenuScene.h"
#include "scene/ReadyScene.h"
#include "ui/Figures.h"
#include "ui/dialogs/UIEndlessLayer.h"
#include "ui/dialogs/UIRankLayer.h"
#include "utils/ArmatureHelper.h"
#include "utils/Fade.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr char kLoadingArmature[] = "lodingdonghua2";
constexpr char kTipFont[] = "fonts/tips.fnt";
/// Its '.' and '/' are the two halves of a percent sign.
constexpr char kPercentDigits[] = "ui/GameUi1/ui51.png";
constexpr Size kPercentCell{21, 28};
// Must be at least 2, for the waves and the sounds; the level's armatures are added on top once
// they are known. With 4 of them there are 14 steps, of which 7 to 14 load nothing.
constexpr int kBattleExtraSteps = 10;
constexpr int kOpeningEndlessStages = 3;

constexpr const char* kTips[] = {
    "Tips: Enhancing N-bomb and shield would greatly shorten the cooling time.",
    "Tips:Try enhancing the fighter jet if it's too hard to complete the mission.",
    "Tips: Diamonds can be turned to gold coins.",
    "Tips:Rankings of unlimited mode will be updated 12:00pm every Sunday.",
    "Tips:Top three players will be rewarded every week.",
    "Tips:Contact customer service when you have any problem.",
    "Tips:Game will become easier when you use secondary weapans and Wingman properly.",
    "Tips:Mars Suit will cause greater damage in a greater scope.",
    "Tips:Ghost Pilots would give a better performance with Plasma Cannon and Laser Cannon.",
    "Tips:It is recommended to equip Vedadudiru with Homing Missiles and electromagnetic gun .",
    "Tips:Carry N-bomb and shield before you enter.",
    "Tips:N-bomb and shield supplies are available when pause.",
    "Tips:Recover 1 point vatality every ten minutes.",
};

constexpr const char* kBattleEffects[] = {
    sound::kBoomLarge,    sound::kBoomMedium,  sound::kBoomSmall, sound::kBullet1,      sound::kBullet2,
    sound::kButton,       sound::kEnemyHit,    sound::kPowerMax,  sound::kPickUpShield, sound::kPickUpDiamond,
    sound::kPickUpHealth, sound::kPickUpPower, sound::kUnlock,    sound::kUpgrade,      sound::kBossWarning,
};

void loadWaves() {
    DataCenter& data = *DataCenter::getInstance();
    const UserData& user = *UserData::getInstance();
    switch (user.getGameMode()) {
        case GameMode::Normal: data.loadLevelData(user.getClickLevel()); break;
        case GameMode::Boss: data.loadBossLevelData(user.getClickBossLevel()); break;
        default: data.loadEndlessLevelData(1, kOpeningEndlessStages); break;
    }
    data.calculateCurrLevelDataAnimations();
}

void preloadBattleAudio() {
    Audio::instance().preloadMusic(UserData::soundFile(sound::kBossMusic));
    for (const char* effect : kBattleEffects) Audio::instance().preloadEffect(UserData::soundFile(effect));
}

// The game mode in UserData decides what READY opens; any mode but Endless and Ladder leads to
// ReadyScene.
Ref<Scene> createFrontScreen() {
    switch (UserData::getInstance()->getGameMode()) {
        case GameMode::Endless: return UIEndlessLayer::createScene();
        case GameMode::Ladder: return UIRankLayer::createScene();
        default: return ReadyScene::createScene();
    }
}

Ref<Scene> createTarget(SceneID target) {
    switch (target) {
        case SceneID::MAIN_MENU: return MainMenuScene::createScene();
        case SceneID::READY: return createFrontScreen();
        case SceneID::FIGHT: return FightScene::createScene();
    }
    return nullptr;
}

}  // namespace

void LoadScene::goTo(SceneID target) {
    Director::instance().replaceScene(createScene(target));
}

LoadScene::LoadScene(SceneID target) : target_(target), list_(loadingListFor(target)) {}

bool LoadScene::init() {
    const Vec2 centre = visibleCenter() + Vec2(0, 50);
    addFigure(*this, kLoadingArmature, centre);

    const char* text = kTips[nextRandom() % std::ssize(kTips)];
    Label* tip = addChild(Label::bitmap(text, kTipFont), 10);
    // In ASCII '.' and '/' come right before '0', so one strip that starts at '.' holds both the
    // percent sign and the digits.
    progress_ = addChild(Label::atlas("0./", kPercentDigits, kPercentCell, '.'));
    if (!tip || !progress_) return false;

    const float tipWidth = visibleSize().width - 50;
    // Only a tip that is too wide gets a box to wrap in; left-aligned in a box of full width, a
    // short one would sit at the side.
    if (tip->getContentSize().width > tipWidth) tip->setBox({tipWidth, 0});
    tip->setAlignment(TextAlign::Left);
    tip->setPosition(centre - Vec2(0, 160));
    progress_->setPosition(centre - Vec2(0, 100));
    return true;
}

void LoadScene::onEntryFinished() {
    ArmatureDataManager::instance().removeUnused();

    // The counts must stand before update first runs, since it both requests and finishes by them.
    armatures_ = {.count = static_cast<int>(list_.armatures.size())};
    images_ = {.count = static_cast<int>(list_.images.size())};
    extraStepCount_ = target_ == SceneID::FIGHT ? kBattleExtraSteps : 0;
    logDebug("json length = %d, images length = %d", armatures_.count, images_.count);
    scheduleUpdate();
}

// Requests do not wait for earlier ones to finish: with 3 armatures and 2 images, frames 1 to 3
// and 4 to 5 issue them, and a battle's extra steps begin in frame 6. Unused textures are dropped
// before the first armature is requested, or a freshly loaded one that nothing shows yet could go
// too.
void LoadScene::update(float /*dt*/) {
    // Not on entry: the armatures that were forgotten there held their textures until that frame's end.
    if (armatures_.requested == 0) TextureCache::instance().dropUnused();

    if (armatures_.hasMore()) {
        logDebug("load exportJsons index = %d", armatures_.requested);
        requestArmature(list_.armatures[armatures_.requested++], &LoadScene::jsonAsyncCallback);
    } else if (images_.hasMore()) {
        logDebug("load Images index = %d", images_.requested);
        requestImage(list_.images[images_.requested++]);
    } else if (extraStep_ < extraStepCount_) {
        doExtraLoad();
    }

    if (checkIsDone()) {
        unscheduleUpdate();
        goNextScene();
    }
}

// The parameter done lets the target's list and the level's own armatures report to different
// callbacks.
void LoadScene::requestArmature(const std::string& file, void (LoadScene::*done)()) {
    ArmatureDataManager::instance().loadInBackground(file,
                                                     whileAlive(this, [this, done] { (this->*done)(); }));
}

void LoadScene::requestImage(const std::string& file) {
    TextureCache::instance().loadInBackground(file,
                                              whileAlive(this, [this](Texture*) { imageAsyncCallback(); }));
}

void LoadScene::doExtraLoad() {
    std::set<std::string>& wanted = DataCenter::getInstance()->getLevelLoadAniDatas();
    ++extraStep_;
    if (extraStep_ == 1) {
        loadWaves();
        // The set is DataCenter's own, held by reference, so its size here is what loadWaves left.
        // The count is kept apart because each extract below shrinks the set.
        levelArmatures_ = {.count = static_cast<int>(wanted.size())};
        extraStepCount_ += levelArmatures_.count;
    } else if (extraStep_ == 2) {
        preloadBattleAudio();
    } else if (levelArmatures_.hasMore()) {
        ++levelArmatures_.requested;
        requestArmature(wanted.extract(wanted.begin()).value(), &LoadScene::gameJsonAsyncCallback);
    }
}

bool LoadScene::checkIsDone() {
    // Only the target's list counts here: 3 of 12 armatures and 5 of 8 images give 100 * 8 / 20 =
    // 40, and 100 can stand while the extra steps go on. The list must name at least one file, or
    // this divides by zero.
    const int percent = 100 * (armatures_.completed + images_.completed) / (armatures_.count + images_.count);
    progress_->setText(format("%d./", percent));
    // The extra steps are compared as well, because before step 1 the level's armatures have not
    // been counted yet.
    return armatures_.isDone() && images_.isDone() && extraStep_ == extraStepCount_ &&
           levelArmatures_.isDone();
}

void LoadScene::goNextScene() const {
    // The target is built only now, since a battle needs the waves that doExtraLoad has put into
    // DataCenter.
    fadeTo(createTarget(target_));
    // This screen's picture is larger than any of a battle's, where memory is tightest.
    if (target_ == SceneID::FIGHT)
        ArmatureDataManager::instance().remove(ArmatureHelper::filePath(folder::kAnimates, kLoadingArmature));
    // READY may open any of three screens, so the menu music is started here for all of them.
    if (target_ == SceneID::READY) UserData::getInstance()->musicPlay(sound::kMenuMusic);
}

}  // namespace zorvanta
