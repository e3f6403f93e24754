/*
 * Chooses the kind of an item from its record and runs what all kinds share: the start, the flight
 * to the fighter and the effect on arrival. Until the fighter is noticed, Update leaves the motion
 * to the kind's moveStep. Once noticeHero has set the flag, Update only flies the item to the
 * fighter, and nothing calls the flight off before the next start.
 */
#include "actors/items/Item.h"

#include <algorithm>

#include "actors/heroes/Hero.h"
#include "actors/items/ItemKinds.h"
#include "data/DataCenter.h"
#include "engine/armature/Armature.h"
#include "logic/ItemManager.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

// The flight to the fighter is counted in frames: each step is longer the longer the flight has lasted.
constexpr float kStepPerSecondFlown = 100;
constexpr float kLongestStep = 20;
// Longer than the longest step, so a step that overshoots the fighter still ends close enough to
// collect.
constexpr float kCollectDistance = 22;

}  // namespace

Ref<Item> Item::createItem(int id, ItemManager& manager) {
    const auto* record = DataCenter::getInstance()->getItemDatas().lookUp(id);
    return record ? createItem(*record, manager) : nullptr;
}

// Weapon, health and guard items all take the default and bounce about.
Ref<Item> Item::createItem(const ItemData& data, ItemManager& manager) {
    switch (data.type) {
        case ITEM_DIAMOND: return make<DiamondItem>(data, manager);
        case ITEM_GOLD: return make<GoldItem>(data, manager);
        default: return make<BoundItem>(data, manager);
    }
}

bool Item::initArmature(float scale) {
    armature_ = addChild(ArmatureHelper::createArmature(folder::kAnimates, itemData_.aniName));
    if (!armature_) return false;
    armature_->setScale(scale);
    armature_->play(itemData_.aniName, Loop::Forever);
    return true;
}

void Item::readyToStart(Vec2 position) {
    // Clears what an earlier use has left. An autoPick wish must therefore be set after this call,
    // but the total before it, since drop may read it.
    pickuping_ = autoPick_ = false;
    magnetTime_ = 0;
    drop(position);
    setVisible(true);
}

void Item::setVisible(bool visible) {
    Node::setVisible(visible);
    // A diamond shows a sprite instead and has no armature.
    if (!armature_) return;
    if (visible) {
        armature_->resume();
    } else {
        armature_->pause();
    }
}

void Item::Update(float dt) {
    if (pickuping_) {
        moveToHeroPosition(dt);
    } else {
        moveStep(dt);
    }
}

void Item::noticeHero(bool fromAnywhere) {
    const Hero* hero = itemManager_.getHero();
    if (!hero || !hero->getAlive()) return;
    // The record's value is compared with a squared distance: 10000 there means a radius of 100.
    pickuping_ =
        fromAnywhere || distanceSquared(hero->getPosition(), getPosition()) <= itemData_.pickupDistance;
}

void Item::moveToHeroPosition(float dt) {
    magnetTime_ += dt;
    const Vec2 goal = itemManager_.getHero()->getPosition();
    // After 0.1 seconds of flight a step is 10 long; from 0.2 seconds on it stays at 20.
    const float step = std::min(magnetTime_ * kStepPerSecondFlown, kLongestStep);
    setPosition(getPosition() + normalized(goal - getPosition()) * step);
    if (distanceSquared(goal, getPosition()) > kCollectDistance * kCollectDistance) return;
    pickupedItem();
    setVisible(false);
}

void Item::pickupedItem() {
    ItemProtocol* handler = itemManager_.getHandler();
    // Without a handler the item still vanishes, but has no effect.
    if (!handler) return;
    const int value = itemData_.value;
    switch (itemData_.type) {
        case ITEM_DIAMOND: return handler->addDiamond(value);
        case ITEM_WEAPON_UP: return handler->addWeaponLevel(value, itemData_.wordAniName, Vec2(0));
        case ITEM_HEALTH: return handler->addHealth(value);
        // The record counts in milliseconds: 5000 gives a shield of 5 seconds.
        case ITEM_GUARD: return handler->addGuard(value / 1000.0f);
        case ITEM_GOLD: return handler->addGold(value);
        default: return;
    }
}

}  // namespace zorvanta
