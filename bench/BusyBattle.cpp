/*
 * Holds a battle of the real game at a steady load. The constructor starts a level through the
 * test player, puts a finger down and runs the warm-up. Each step heals the hero, moves the finger
 * and tops up enemies and bullets before it advances the Director, so that the frame is played
 * with its full number of bullets. Bullets and enemies draw their places from the same barrage.
 */
#include "BusyBattle.h"

#include "engine/app/InputEvent.h"
#include "engine/scene/Director.h"

namespace bench {
using namespace zorvanta;

namespace {

constexpr std::size_t kEnemies = 12;
constexpr Vec2 kFingerStart{240, 200};
constexpr float kSweep = 180;

const BulletData kBullet{.id = 900,
                         .type = 2,
                         .damage = 1,
                         .bulletPicName = kBulletPicture,
                         .anchorPos = kAnchorCenter,
                         .collisionSize = kBulletBox,
                         .hitAniName = "0"};

const WaveData kEnemy{.hp = 150,
                      .score = 100,
                      .aniName = "gunship",
                      .moveType = MoveType::Shooter,
                      .moveParams = {-1, 0},
                      .fallItems = {1, 3}};

GameManager& startBattle(tests::Player& player) {
    // The level's only wave never comes, which keeps the battle open.
    player.writeTable("levels/Level1",
                      R"(<Wave waveId="1" interval="2000000000" aniName="gunship" hp="1" isMain="1"
                                                moveType="1" moveParams="-1:0"/>)");
    player.startLevel(1);
    GameManager& game = player.waitFor<GameManager>();
    player.expect([&] { return !game.getisPause(); }, "the battle to begin");
    // sweepFinger sends only moves, so the touch that they continue has to begin here.
    player.press(kFingerStart);
    return game;
}

}  // namespace

BusyBattle::BusyBattle(tests::Player& player, int bullets) : bullets_(bullets), battle_(startBattle(player)) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) step();
}

void BusyBattle::step() {
    ++frame_;
    // Hits must not add up from frame to frame, or the hero would die and the battle end.
    battle_.hero.setHp(battle_.hero.getHeroData().getUpgradedHp());
    sweepFinger();
    replaceEnemies();
    for (int count = flyingBullets(); count < bullets_; ++count) {
        const Flight shot = barrage_.next();
        battle_.enemyBullets.createBullet(
            kBullet, {.position = shot.position, .direction = shot.direction, .speed = shot.speed});
    }
    Director::instance().step(kFrame);
}

void BusyBattle::sweepFinger() {
    // The finger swings between x 60 and 420, and a full swing takes about 377 frames.
    const Vec2 aside{kSweep * std::sin(static_cast<float>(frame_) * kFrame), 0};
    deliverInput({.type = InputEvent::Type::TouchMoved, .location = kFingerStart + aside});
}

void BusyBattle::replaceEnemies() {
    // At most one enemy is made in a frame, so an empty field needs twelve frames to fill.
    if (battle_.enemies.getCurrEnemys().size() == kEnemies) return;
    battle_.enemies.createEnemy(kEnemy)->setPosition(barrage_.next().position - Vec2(0, 100));
}

}  // namespace bench
