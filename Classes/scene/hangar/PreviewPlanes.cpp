// How the hangar's preview comes by its planes.
#include "actors/heroes/Hero.h"
#include "actors/heroes/Wingman.h"
#include "actors/weapons/Weapon.h"
#include "data/DataCenter.h"
#include "logic/BulletManager.h"
#include "logic/UserData.h"
#include "scene/hangar/HangarPreview.h"

namespace zorvanta {
namespace {

constexpr int kWeaponZ = 10;
constexpr int kWingmanZ = 19;
constexpr int kHeroZ = 20;

/// Hides the plane on show, if any, in favour of `next`. Without a `next` nothing changes.
template <class Plane>
bool swapIn(Plane*& shown, Plane* next) {
    if (!next) return false;
    if (shown) shown->setVisible(false);
    shown = next;
    shown->setVisible(true);
    return true;
}

}  // namespace

Hero* HangarPreview::initHero(int id) {
    Hero*& hero = heroes_[id];
    if (hero) return hero;
    const HeroData* record = DataCenter::getInstance()->lookUpTopHeroData(id);
    if (record) hero = addChild(Hero::createHero(*record, bullets_, nullptr), kHeroZ);
    ENGINE_ASSERT(hero, "Could not find hero data.");
    if (hero) hero->setIsReadyScene(true);
    return hero;
}

Wingman* HangarPreview::initWingman(int id) {
    Wingman*& wingman = wingmen_[id];
    if (!wingman) wingman = addChild(Wingman::createWingman(PairInt{id, 1}, bullets_), kWingmanZ);
    ENGINE_ASSERT(wingman, "Could not find wingman data.");
    return wingman;
}

Weapon* HangarPreview::initWeapon(int id) {
    Weapon*& weapon = weapons_[id];
    if (!weapon) weapon = addChild(Weapon::createWeapon(PairInt{id, 1}, this), kWeaponZ);
    ENGINE_ASSERT(weapon, "Could not find weapon data.");
    return weapon;
}

bool HangarPreview::showWingman(int id) {
    if (!swapIn(wingman_, initWingman(id))) return false;
    wingman_->setMaxBaozouTimes(UserData::getInstance()->angryTime);
    return true;
}

bool HangarPreview::showWeapon(int id) {
    if (!swapIn(weapon_, initWeapon(id))) return false;
    // Its last salvo has hung in mid-air since it was put away.
    weapon_->clearAllBullet();
    return true;
}

}  // namespace zorvanta
