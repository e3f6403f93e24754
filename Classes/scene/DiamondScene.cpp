/*
 * Runs the bonus stage from a random formation to the return to the battle. init builds the
 * background, the diamonds and the plane; once entry has finished, update moves the formation down
 * and lets the diamonds chase the plane, which a drag steers. When the formation has passed below
 * the screen, the background brakes, and at a standstill the stage pops itself. The score and the
 * sign of the return are handed over through UserData.
 */
#include "scene/DiamondScene.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "engine/armature/Armature.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "logic/UserData.h"
#include "scene/DiamondItemLayer.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr char kWarpTunnel[] = "maps/changjing13.jpg";
constexpr char kDiamondSheet[] = "items/items.plist";
constexpr int kFormations = 5;
constexpr float kFormationSpeed = 600;
constexpr float kBraking = 600;
constexpr float kHeroStartY = 200;
constexpr float kHeroMargin = 30;
constexpr float kReturnSeconds = 1.5f;

/// Takes a frame's worth off a whole number, and drops the fraction.
int reduced(int value, float rate, float dt) {
    // The cast cuts towards zero: 600 a second over 0.0167 seconds takes 1800 to 1789, but 0 to
    // -10.
    return static_cast<int>(static_cast<float>(value) - rate * dt);
}

Ref<Widget> loadFormation(int number) {
    return loadLayout(format("ui/DiamondScene/DiamondScene_%d.json", number));
}

}  // namespace

void DiamondScene::preload() {
    SpriteFrameCache::instance().addSheet(kDiamondSheet);
    SpriteFrameCache::instance().resolve(kWarpTunnel);
    for (int number = 1; number <= kFormations; ++number) loadFormation(number);
}

bool DiamondScene::init() {
    SpriteFrameCache::instance().addSheet(kDiamondSheet);
    if (!addBackground() || !addFormation() || !addHero()) return false;

    const auto grab = [this](const Touch&) {
        // A drag is measured from where the touch began, so the plane's place at that moment stays
        // the base of the whole drag.
        heroStart_ = hero_->getPosition();
        return true;
    };
    const auto drag = [this](const Touch& touch) { moveHero(touch.location - touch.start); };
    listenToTouches({.began = grab, .moved = drag, .ended = drag, .swallow = true});
    return true;
}

bool DiamondScene::addBackground() {
    background_ = addChild(Sprite::create(kWarpTunnel));
    if (!background_) return false;
    background_->setAnchorPoint(kAnchorBottom);
    background_->setPosition({visibleCenter().x, 0});
    // The texture must repeat, because scrollBackground may show a part that is taller than the
    // picture and begins outside it.
    background_->getTexture()->setRepeating(true, true);
    scrollBackground(0);
    return true;
}

bool DiamondScene::addFormation() {
    const int number = nextRandom() % kFormations + 1;
    formation_ = addChild(loadFormation(number));
    if (!formation_) return false;

    // The copy keeps the placeholders alive while the formation is emptied. Afterwards the
    // formation holds nothing but diamonds, which the cast in collectDiamonds relies on.
    const std::vector<Ref<Node>> placeholders = formation_->getChildren();
    formation_->removeAllChildren();
    for (const Ref<Node>& placeholder : placeholders) {
        const auto diamond = DiamondItemLayer::forPlaceholder(placeholder->getContentSize().width);
        if (diamond) formation_->addChild(diamond)->setPosition(placeholder->getPosition());
    }
    return true;
}

bool DiamondScene::addHero() {
    const HeroData& data =
        DataCenter::getInstance()->getHeroDataById(UserData::getInstance()->getCurrHeroKey());
    hero_ = addChild(ArmatureHelper::createArmature(folder::kFlights, data.aniName));
    if (hero_) hero_->setPosition({visibleCenter().x, kHeroStartY});
    return hero_;
}

void DiamondScene::onEntryFinished() {
    UserData::getInstance()->resetDiamondSceneScore();
    scheduleUpdate();
}

void DiamondScene::moveHero(Vec2 displacement) {
    const Vec2 wanted = heroStart_ + displacement;
    const Size screen = visibleSize();
    hero_->setPosition({std::clamp(wanted.x, kHeroMargin, screen.width - kHeroMargin),
                        std::clamp(wanted.y, kHeroMargin, screen.height - kHeroMargin)});
}

void DiamondScene::update(float dt) {
    scrollBackground(dt);
    formationOffset_ = reduced(formationOffset_, kFormationSpeed, dt);
    formation_->setPositionY(static_cast<float>(formationOffset_));

    // A formation 3000 high is gone after about 5 seconds; the background then takes about 3 more
    // to brake from 1800 to zero.
    if (formation_->getPosition().y < -formation_->getContentSize().height) {
        backgroundSpeed_ = reduced(backgroundSpeed_, kBraking, dt);
        if (backgroundSpeed_ > 0) return;
        returnToBattle();
    }
    collectDiamonds(dt);
}

void DiamondScene::scrollBackground(float dt) {
    const Size tile = background_->getTexture()->size();
    // A whole number of tiles that covers the screen: 960 over tiles of 512 gives 2, so 1024.
    // Wrapping the offset at that height shifts the picture by whole tiles, which leaves no
    // visible jump.
    const float height = std::ceil(visibleSize().height / tile.height) * tile.height;
    backgroundOffset = std::fmod(backgroundOffset - static_cast<float>(backgroundSpeed_) * dt, height);
    background_->setTextureRect({0, backgroundOffset, tile.width, height});
}

void DiamondScene::collectDiamonds(float dt) {
    UserData& user = *UserData::getInstance();
    // The loop runs over a copy, as removeFromParent changes the child list; the copy's reference
    // also keeps a removed diamond alive until its score is read.
    for (const Ref<Node>& child : std::vector(formation_->getChildren())) {
        auto& diamond = static_cast<DiamondItemLayer&>(*child);
        diamond.chase(hero_->getPosition(), dt);
        if (diamond.getState() != DiamondItemLayer::State::COLLECTED) continue;
        diamond.removeFromParent();
        user.soundPlay(sound::kPickUpDiamond);
        user.addDiamondSceneScore(diamond.getScore());
    }
}

void DiamondScene::returnToBattle() {
    // Otherwise another frame could find the speed used up again and pop a second scene.
    unscheduleUpdate();
    UserData::getInstance()->setBackFromDiamondScene(true);
    Director::instance().popScene([](Scene&) { return transition::tilesToTopRight(kReturnSeconds); });
}

}  // namespace zorvanta
