/*
 * Drives a laser made of a stretched picture and a set of ray casts. Each Update() first casts the
 * rays, which sets hitPlane_ and rayLength_, then shows the laser, and only then lets the base
 * class run its timers and call fire(). There a beam reports its hit at once, while a pulse may
 * have to go through a charge first. Both a strike and an order to hold fire put the charge back
 * to None.
 */
#include "actors/launchers/LaserLauncher.h"

#include <algorithm>

#include "actors/AirPlane.h"
#include "actors/SensorBody.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Screen.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr const char* kSmallCharge = "jiguangqiandonghua";
constexpr const char* kLargeCharge = "jiguangqiandonghuada";
constexpr int kChargeZ = 10;
constexpr int kFlashZ = 20;
constexpr float kScrollPeriod = 1024;
constexpr int kWidthPerRay = 20;

/// An enemy's laser tests its two edges. Ours has rays all across it, from its right edge on.
std::vector<float> rayOffsets(int width, bool pointsDown) {
    if (pointsDown) return {-width / 2.0f, width / 2.0f};
    // Rounds up, so that the rays are never more than kWidthPerRay apart: a width of 50 gives 4
    // rays, at 25, 12.5, 0 and -12.5.
    const int count = (width + kWidthPerRay - 1) / kWidthPerRay + 1;
    std::vector<float> offsets(std::max(count, 0));
    for (int i = 0; i < count; ++i) offsets[i] = (count / 2.0f - i) * width / count;
    return offsets;
}

std::string pictureOf(const BulletData& bullet) {
    return "bullets/laserBullets/" + bullet.bulletPicName;
}

const char* chargeOf(const LauncherData& data) {
    return data.animationId == 1 ? kLargeCharge : kSmallCharge;
}

}  // namespace

void LaserLauncher::preload(const LauncherData& data, const BulletData& bullet) {
    TextureCache::instance().load(pictureOf(bullet));
    ArmatureHelper::load(folder::kAnimates, chargeOf(data));
}

bool LaserLauncher::init() {
    // Has to come first: it checks the parameter count before isBeam() reads one, and fills
    // bulletData().
    if (!Launcher::init()) return false;
    laserSprite_ = addChild(Sprite::create(pictureOf(bulletData())));
    if (!laserSprite_) return false;
    laserSprite_->setAnchorPoint(kAnchorBottom);
    laserSprite_->setRotation(pointsDown() ? 180 : 0);
    rayOffsets_ = rayOffsets(static_cast<int>(bulletData().collisionSize.width), pointsDown());
    if (isBeam()) {
        initBeam();
    } else {
        initPulse();
    }
    // Comes after the setup, since it hides the flash and the charge as well as the laser. They
    // stay hidden until Update() runs with an owner.
    stopFire(true);
    return true;
}

void LaserLauncher::initBeam() {
    laserSprite_->getTexture()->setRepeating(false, true);
    laserSprite_->setTextureRect({0, 0, laserSprite_->getContentSize().width, visibleSize().height});
    flashSprite_ = addChild(Sprite::createWithFrameName(bulletData().hitAniName), kFlashZ);
    if (!flashSprite_) return;
    const Ref<Action> swell = act::scaleBy(0.1f, {1, 1.2f});
    flashSprite_->runAction(act::forever(act::sequence({swell, swell->reverse()})));
}

void LaserLauncher::initPulse() {
    laserSprite_->setOpacity(0);
    const float seconds = getLauncherData().beforeWaitTime;
    // Kept, because each strike runs it again. With a before-wait of 1 second the laser takes 0.2
    // to reach full size, then 0.8 to narrow to nothing while it fades.
    pulseAction_ = act::sequence({
        act::fadeIn(0.01f),
        act::scaleTo(0.2f * seconds, 1),
        act::spawn({act::scaleTo(0.8f * seconds, Vec2(0, 1)), act::fadeOut(0.8f * seconds)}),
    });
    if (!pointsDown()) return;

    const char* name = chargeOf(getLauncherData());
    chargeArmature_ = addChild(ArmatureHelper::createArmature(folder::kAnimates, name), kChargeZ);
    if (!chargeArmature_) return;
    // Armatures play on while the battle is paused, so the strike itself waits for the next update.
    chargeArmature_->setMovementHandler([this](Armature&, MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete) charge_ = Charge::Full;
    });
}

void LaserLauncher::stopFire(bool stop) {
    laserSprite_->setVisible(!stop);
    // Reads hitPlane_, so Update() has to cast the rays before it calls this.
    if (flashSprite_) flashSprite_->setVisible(!stop && hitPlane_);
    // A charge that was building is lost and starts over.
    if (stop) setCharge(Charge::None);
}

void LaserLauncher::Update(float dt) {
    if (!handler()) return;
    checkRayCast();
    stopFire(false);
    if (isBeam()) drawBeam(dt);
    Launcher::Update(dt);
}

void LaserLauncher::checkRayCast() {
    const Vec2 muzzle = worldPosition();
    // From the muzzle to the screen's edge. A muzzle already past that edge gets 0, not a negative
    // reach.
    const float reach = std::max(pointsDown() ? muzzle.y : visibleSize().height - muzzle.y, 0.0f);
    const Vec2 way = axis() * reach;
    float nearest = 1;
    hitPlane_ = nullptr;
    for (b2Fixture* fixture : handler()->getRayCastTestList()) {
        for (const float offset : rayOffsets_) {
            const Vec2 from = muzzle + Vec2(offset, 0);
            // A miss counts as 1, the full reach, and so never replaces the nearest hit. On a tie
            // the fixture found first stays.
            const float fraction = castRay(*fixture, from, from + way).value_or(1);
            if (fraction >= nearest) continue;
            nearest = fraction;
            hitPlane_ = static_cast<AirPlane*>(actorOf(*fixture));
        }
    }
    rayLength_ = reach * nearest;
}

void LaserLauncher::drawBeam(float dt) {
    scrollOffset_ = std::fmod(scrollOffset_ + param(kScrollSpeed) * dt, kScrollPeriod);
    laserSprite_->setTextureRect({0, scrollOffset_, laserSprite_->getContentSize().width, rayLength_});
    if (flashSprite_) flashSprite_->setPosition(axis() * rayLength_);
}

// Called in each frame once the before-wait is over, until the cycle is spent. A pulse without a
// charge armature strikes at once; while a charge is building, nothing happens here.
void LaserLauncher::fire(float /*dt*/) {
    if (isBeam()) {
        reportHit();
    } else if (!chargeArmature_ || charge_ == Charge::Full) {
        takeAShoot();
    } else if (charge_ == Charge::None) {
        setCharge(Charge::Building);
    }
}

void LaserLauncher::setCharge(Charge charge) {
    charge_ = charge;
    if (!chargeArmature_) return;
    chargeArmature_->setVisible(charge != Charge::None);
    if (charge == Charge::Building) {
        chargeArmature_->playIndex(0, Loop::Once);
    } else {
        chargeArmature_->stop();
    }
}

void LaserLauncher::takeAShoot() {
    pulsed_ = true;
    setCharge(Charge::None);
    laserSprite_->stopAllActions();
    // Flat at first, so that the pulse grows out of the muzzle, where the sprite is anchored. The
    // action's first scaleTo also restores the width, which the last pulse took to 0.
    if (getLauncherData().afterWaitTime > 0) laserSprite_->setScale({laserSprite_->getScale().x, 0});
    laserSprite_->runAction(pulseAction_);
    reportHit();
}

void LaserLauncher::reportHit() {
    // The owner needs no check here, since Update() returns early without one.
    if (!hitPlane_) return;
    handler()->laserHurt(hitPlane_, handler()->laserMark(), bulletData(),
                         worldPosition() + axis() * rayLength_);
}

}  // namespace zorvanta
