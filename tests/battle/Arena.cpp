/*
 * Builds a small level as table records, starts a player on it and sets up exact situations in the
 * running battle. A Level turns its waves, stories and escort into the tables of a Device, and its
 * mode decides which start call reads them. The Arena then waits until the battle is no longer
 * paused, so a test can act at once. What the place functions add goes straight into the battle's
 * own managers and needs no wave record.
 */
#include "Arena.h"

#include "engine/audio/Audio.h"
#include "ui/battle/Story.h"

namespace tests {
using namespace zorvanta;

namespace {

// Points are offsets from startPos. Path 902 ends at 1200 - 580 = 620, which is kPerch, and path
// 903 ends at 1100 - 1200 = -100, below the screen. The ids and the end point are repeated as
// constants in Arena.h and must change together with them.
constexpr char kPaths[] = R"(
    <Path id="901" startPos="240:620" points="0:0,0:0"/>
    <Path id="902" startPos="240:1200" points="0:0,0:-300,0:-580"/>
    <Path id="903" startPos="240:1100" points="0:0,0:-600,0:-1200"/>
    <Path id="904" startPos="0:0" points="0:0,110:-20,0:-40,-110:-20,0:0"/>)";
// The damage of bullet 903 must equal kPulseDamage.
constexpr char kBullets[] = R"(
    <Bullet id="901" type="2" damage="100" bulletPicName="orb-pink.png" anchorPos="50:50" collisionSize="12:12"/>
    <Bullet id="903" type="2" damage="70" bulletPicName="pulse-red.png" anchorPos="50:0" collisionSize="12:12"/>)";
constexpr char kLaunchers[] = R"(
    <Launcher id="901" type="5" params="0:3:14:2:0:150:260" bulletId="901" afterWaitTime="700" followHero="1"/>
    <Launcher id="902" type="7" params="3:24:1:300:170" bulletId="901" afterWaitTime="600"/>
    <Launcher id="903" type="4" params="2:0" bulletId="903" beforeWaitTime="300" afterWaitTime="2000"/>)";

std::string recordOf(const Spawn& spawn) {
    // Without a gun the launcher attributes are left out altogether. With one, the same gun also
    // comes first of the three hangar launchers: kRingGun gives "902:901:903".
    const std::string guns = spawn.gun == 0
                                 ? ""
                                 : format(R"(launcherPos="1" launcherIds="%d" angarLauncherPos="1:2:3"
                                          angarLauncherIds="%d:%d:%d")",
                                          spawn.gun, spawn.gun, kAimedGun, kPulseLaser);
    return format(
        R"(<Wave waveId="%d" interval="%d" aniName="%s" hp="%d" isMain="%d" moveType="%d" moveParams="%s"
                           fallItems="%s" score="%d" collisionDamage="%d" collisionSelfDamage="%d" %s/>)",
        spawn.wave, spawn.milliseconds, spawn.look.c_str(), spawn.hp, spawn.flags,
        static_cast<int>(spawn.kind), spawn.moves.c_str(), spawn.drops.c_str(), Spawn::kScore,
        Spawn::kRamDamage, Spawn::kRamSelfDamage, guns.c_str());
}

void placeBullet(BulletManager& pool, int type, Vec2 position, int damage, BulletMark mark) {
    // A pool tells records apart by their ids.
    const BulletData data{.id = 10'000 + damage,
                          .type = type,
                          .damage = damage,
                          .bulletPicName = "orb-pink.png",
                          .anchorPos = kAnchorCenter,
                          .collisionSize = {4, 4},
                          .hitAniName = "0"};
    pool.createBullet(data, {.position = position, .direction = kDown, .mark = mark});
}

}  // namespace

Spawn Spawn::boss(int wave, int hp) {
    // The boss comes down to the perch on path 902 and then sways on path 904, whose loop ends
    // where it starts.
    return {.wave = wave,
            .look = "boss1",
            .hp = hp,
            .kind = MoveType::Boss,
            .moves = "902:1500:904:6000",
            .gun = kRingGun};
}

Device Level::device() const {
    Device device{.height = height, .seed = seed};
    device.additions = {{"Paths", kPaths}, {"Bullets", kBullets}, {"Launchers", kLaunchers}};

    std::string records;
    for (const Spawn& spawn : waves) records += recordOf(spawn);
    // Normal and boss levels share the same waves, so a test can change the mode alone.
    device.tables["levels/Level1"] = device.tables["bossLevels/Level1"] = records;
    // The mode is part of the loop condition, so other modes add no endless stages.
    for (int stage = 1; mode == GameMode::Endless && stage <= UserData::kMaxLevel; ++stage) {
        device.tables[format("endlessLevels/Level%d", stage)] = records;
    }

    std::string& lines = device.tables["Storys"];
    for (const StoryType type : stories) {
        lines +=
            format(R"(<Story level="1" type="%d" speaker="2" content="Look out!"/>)", static_cast<int>(type));
    }
    device.tables["LevelMissions"] =
        escortHp == 0 ? "" : format(R"(<Mission level="1" type="1" extra="%d"/>)", escortHp);
    return device;
}

// The 1 passed here matches the "Level1" keys and the level="1" attributes that device() writes.
void Level::start(Player& player) const {
    switch (mode) {
        case GameMode::Endless: return player.startEndless();
        case GameMode::Boss: return player.startBossLevel(1);
        default: return player.startLevel(1);
    }
}

// The base class is complete before enter() calls into it, and game is declared after battle
// because it is read from it.
Arena::Arena(const Level& level, const Profile& profile)
    : Player(profile, level.device()), battle(enter(level)), game(*battle.game) {
    expect([this] { return !game.getisPause(); }, "the battle to begin");
}

GameManager& Arena::enter(const Level& level) {
    level.start(*this);
    return waitFor<GameManager>();
}

// The first move parameter is -1 where a wave would name a path such as 902, and no launcher is
// set. The returned Ref lets a test read the enemy's health after its death.
Ref<Enemy> Arena::placeEnemy(Vec2 position, int hp, int flags) {
    Enemy* enemy = battle.enemies.createEnemy({.isMainFlags = flags,
                                               .hp = hp,
                                               .collisionSelfDamage = Spawn::kRamSelfDamage,
                                               .collisionDamage = Spawn::kRamDamage,
                                               .score = Spawn::kScore,
                                               .aniName = "yunshi1",
                                               .moveType = MoveType::Shooter,
                                               .moveParams = {-1, 0}});
    enemy->setPosition(position);
    return enemy;
}

void Arena::placeEnemyBullet(Vec2 position, int damage) {
    placeBullet(battle.enemyBullets, 2, position, damage, MARK_ENEMY);
}

void Arena::placeOurBullet(Vec2 position, int damage, BulletMark mark) {
    placeBullet(battle.ourBullets, BULLET_TYPE_HERO, position, damage, mark);
}

void Arena::killHero() {
    // The bullet is placed only once the protection has ended, and it carries all the health that
    // is left, so a single step is enough. A failed assertion leaves this function but not the
    // test that called it.
    expect([this] { return !battle.hero.getProtected(); }, "the fighter's protection to end");
    placeEnemyBullet(battle.hero.getPosition(), battle.hero.getHp());
    step();
    ASSERT_FALSE(game.isHeroAlive());
}

void Arena::tapThroughStory() {
    waitFor<Story>();
    wait(0.6f);
    tap(visibleCenter());
}

int Arena::enemyBulletCount() const {
    // The active list may also hold bullets that no longer fly, so its size is not the answer.
    return static_cast<int>(std::ranges::count_if(battle.enemyBullets.getActiveBullets(), &Bullet::isFlying));
}

int Arena::timesHeard(const char* sound) {
    // Plays are counted under the name that soundFile() returns, so the plain name is translated
    // first.
    return Audio::instance().timesPlayed(UserData::soundFile(sound));
}

}  // namespace tests
