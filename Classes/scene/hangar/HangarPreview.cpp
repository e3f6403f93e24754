/*
 * Runs the hangar's live preview. Each Update advances the level clock and then the planes and
 * their bullets, climbing through the weapon levels and starting over after the rage. A change of
 * fighter is animated: beginSwitch starts it, switching_ turns away other changes while it lasts,
 * and moveHeroEnd stores the fighter and tells the owner. Weapons and wingmen change at once.
 * Every change ends in resetPreview, so that all planes fire at the same level. Init has to
 * succeed first, since Update uses the bullet manager unchecked.
 */
#include "scene/hangar/HangarPreview.h"

#include <iterator>
#include <utility>

#include "actors/heroes/Hero.h"
#include "actors/heroes/Wingman.h"
#include "actors/weapons/Weapon.h"
#include "data/DataCenter.h"
#include "engine/actions/Actions.h"
#include "logic/HeroBulletManager.h"
#include "logic/UserData.h"
#include "ui/Figures.h"

namespace zorvanta {
namespace {

constexpr int kBulletsZ = 11;

constexpr float kSecondsPerLevel = 4;
constexpr float kSecondsAfterRage = 2;

constexpr float kSwitchSeconds = 0.3f;
constexpr Vec2 kRise{0, 250};
constexpr float kSideMargin = 100;
constexpr Vec2 kWingmanDip{0, -50};
constexpr float kDipSeconds = 0.2f;

constexpr char kPowerUpEffect[] = "huolitishengdonghua";
constexpr char kRageEffect[] = "baozou2";
constexpr Vec2 kEffectOffset{0, 50};
constexpr int kEffectZ = 10;

UserData& user() {
    return *UserData::getInstance();
}

}  // namespace

bool HangarPreview::init() {
    bullets_ = addChild(HeroBulletManager::create(nullptr), kBulletsZ);
    if (!bullets_) return false;
    // Bullets are fired at positions on the stage.
    bullets_->setPosition(-origin_);
    // A missing fighter does not fail init. The preview then runs without one, and getHeroId gives
    // 0.
    hero_ = initHero(user().getCurrHeroId());
    return true;
}

int HangarPreview::getHeroId() const {
    return hero_ ? hero_->getHeroData().id : 0;
}

Node* HangarPreview::getHeroNode() {
    return hero_;
}

void HangarPreview::showLoadout() {
    if (const int id = user().getCurrWingmanId()) showWingman(id);
    if (const int id = user().getCurrWeaponId()) showWeapon(id);
    resetPreview();
}

void HangarPreview::Update(float dt) {
    // Comes first so that the planes fire at the new level in this same frame.
    updateLevel(dt);
    if (hero_) hero_->Update(dt);
    if (wingman_) wingman_->Update(dt);
    if (weapon_) weapon_->Update(dt);
    bullets_->Update(dt);
}

void HangarPreview::armWeapon(int id) {
    // The plane is shown before anything is stored, so an id that cannot be shown leaves the
    // profile as it was.
    if (switching_ || !showWeapon(id)) return;
    user().setCurrWeaponId(id);
    user().saveData();
    resetPreview();
}

void HangarPreview::armWingman(int id) {
    if (switching_ || !showWingman(id)) return;
    user().setCurrWingmanId(id);
    user().saveData();
    resetPreview();
}

void HangarPreview::changeHero(int id) {
    beginSwitch(id, kRise);
}

void HangarPreview::stepHero(int direction) {
    const auto& fighters = DataCenter::getInstance()->getHeroDataMaxLevels();
    if (fighters.empty()) return;
    const auto count = std::ssize(fighters);
    const auto index = std::distance(fighters.begin(), fighters.find(getHeroId()));
    // Wraps round at both ends: with 5 fighters, stepping back from index 0 gives (0 - 1 + 5) % 5
    // = 4. The count is signed, so the -1 stays negative until it is added. A lone fighter leads
    // back to itself, which beginSwitch turns down.
    const int id = std::next(fighters.begin(), (index + direction + count) % count)->first;
    // With a visible width of 640, stepping to the next fighter slides by -(320 + 100) = -420: the
    // old one leaves to the left and the new one comes in from 420 on the right.
    const Vec2 slide{-direction * (visibleSize().width / 2 + kSideMargin), 0};
    if (!beginSwitch(id, slide) || !wingman_) return;
    // The dip takes 0.2 + 0.3 + 0.2 = 0.7 seconds, so it is still under way when the switch ends.
    wingman_->runAction(act::sequence({act::moveBy(kDipSeconds, kWingmanDip), act::delay(kSwitchSeconds),
                                       act::moveBy(kDipSeconds, -kWingmanDip)}));
}

bool HangarPreview::beginSwitch(int id, Vec2 slide) {
    if (switching_ || id == getHeroId()) return false;
    Hero* next = initHero(id);
    if (!next) return false;

    switching_ = true;
    // From here on getHeroId names the new fighter, while the profile keeps the old one until
    // moveHeroEnd.
    previousHero_ = std::exchange(hero_, next);
    if (previousHero_) previousHero_->runAction(act::moveBy(kSwitchSeconds, slide));
    hero_->setVisible(true);
    // Fighters are reused, and one that left earlier still stands where its slide ended. With
    // kRise it starts at -250 and rises to 0.
    hero_->setPosition(-slide);
    hero_->runAction(act::moveBy(kSwitchSeconds, slide));
    runAction(act::sequence({act::delay(kSwitchSeconds), act::call([this] { moveHeroEnd(); })}));
    resetPreview();
    return true;
}

void HangarPreview::moveHeroEnd() {
    switching_ = false;
    if (previousHero_) previousHero_->setVisible(false);
    user().setCurrHeroId(getHeroId());
    if (wingman_) {
        wingman_->setMaxBaozouTimes(user().angryTime);
        user().setCurrWingmanId(wingman_->getWingmanData().id);
    }
    onSwitched_();
    // The slot is emptied before the action runs, so it runs once, and an action that it queues in
    // turn is not lost.
    if (const Callback action = std::exchange(whenSettled_, nullptr)) action();
}

void HangarPreview::whenSettled(Callback action) {
    if (switching_) {
        whenSettled_ = std::move(action);
    } else {
        action();
    }
}

void HangarPreview::resetPreview() {
    setLevel(kFirstWeaponLevel);
    // A plane in a rage has ignored that.
    if (hero_) hero_->changeWeaponAndPlayAnimation(kFirstWeaponLevel);
    if (wingman_) wingman_->changeWeaponAndPlayAnimation(kFirstWeaponLevel);
    // The weapon has to be told again, as a switch has replaced the fighter it belonged to.
    if (weapon_) weapon_->setHero(hero_);
}

void HangarPreview::setLevel(int level) {
    currLevel_ = level;
    levelTime_ = 0;
    if (hero_) hero_->setCurrWeaponLevel(level);
    if (wingman_) wingman_->setCurrWeaponLevel(level);
    if (weapon_) weapon_->changeWeaponLevel(level);
    logDebug("ready currLevel = %d", level);
    if (hero_) playLevelEffect();
}

void HangarPreview::playLevelEffect() const {
    // Asks the fighter and not currLevel_: one in a rage ignores a lower level, so the two can
    // differ after a reset.
    const bool rage = hero_->getCurrWeaponLevel() >= kRageLevel;
    if (!rage && currLevel_ == kFirstWeaponLevel) return;
    user().soundPlay(rage ? sound::kPowerMax : sound::kPickUpPower);
    playFigureOnce(screen_, rage ? kRageEffect : kPowerUpEffect, visibleCenter() + kEffectOffset, kEffectZ);
}

void HangarPreview::updateLevel(float dt) {
    levelTime_ += dt;
    if (currLevel_ == kRageLevel) {
        // The rage level is held for angryTime plus 2 seconds: an angryTime of 6 starts the round
        // again after 8.
        if (levelTime_ > user().angryTime + kSecondsAfterRage) setLevel(kFirstWeaponLevel);
    } else if (levelTime_ > kSecondsPerLevel) {
        setLevel(currLevel_ + 1);
    }
}

}  // namespace zorvanta
