/*
 * Sets up a battle for the actor tests and drives its time. The constructor writes data tables and
 * armatures into the sandbox, then creates the managers and ties them to one physics world, to
 * each other and to the referee. Tests add or replace actors and advance frame by frame, while the
 * world's contacts are collected as pairs of categories for `touched`. The hero has to exist
 * before a frame is stepped or a wingman flown, which the constructor sees to.
 */
#include "tests/actors/Arena.h"

#include "engine/io/Files.h"
#include "engine/scene/Scheduler.h"

namespace tests {
namespace {

// The ids run in the order of TestBullet. A type may carry parameters after colons: 7:180 spins by
// 180 degrees a second. In the two mothers, 907 and 908, the fourth number is a launcher's id, not
// a bullet's, although both count from 900: 902 means kThreeShots.
constexpr const char* kBullets = R"(
    <b id="900" type="2" bulletPicName="orb-pink.png" anchorPos="50:50" collisionSize="10:10"/>
    <b id="901" type="1" bulletPicName="dart-azure.png" anchorPos="50:50" collisionSize="4:60"/>
    <b id="902" type="3" bulletPicName="orb-red.png" anchorPos="50:50" collisionSize="10:10"/>
    <b id="903" type="4" bulletPicName="orb-amber.png" anchorPos="50:50" collisionSize="10:10"/>
    <b id="904" type="5" bulletPicName="boomerang.png" anchorPos="50:50" collisionSize="10:10"/>
    <b id="905" type="6" bulletPicName="orb-pink.png|orb-red.png" anchorPos="50:50" collisionSize="10:10"/>
    <b id="906" type="7:180" bulletPicName="shuriken.png" anchorPos="50:50" collisionSize="10:10"/>
    <b id="907" type="8:10:100:902:0" bulletPicName="sun.png" anchorPos="50:50" collisionSize="10:10"/>
    <b id="908" type="8:10:100:900:1" bulletPicName="sun.png" anchorPos="50:50" collisionSize="10:10"/>
    <b id="909" type="2" bulletPicName="pulse-red.png" hitAniName="flare-violet.png" collisionSize="16:16"/>)";

// The ids run in the order of TestLauncher, and times are in milliseconds. In kThreeShots the
// params 3:100 before the last give three shots a tenth of a second apart.
constexpr const char* kLaunchers = R"(
    <l id="900" type="1" params="0:1:0:1:0:100" afterWaitTime="500" bulletId="900"/>
    <l id="901" type="1" params="0:1:0:2:500:100" afterWaitTime="500" bulletId="900" followHero="1"/>
    <l id="902" type="1" params="0:1:0:3:100:100" afterWaitTime="500" bulletId="900"/>
    <l id="903" type="4" params="1:600" bulletId="909"/>
    <l id="904" type="4" params="2:0" beforeWaitTime="1000" afterWaitTime="2000" bulletId="909"/>)";

// Points are offsets from the start: path 900 begins at 240:900, and its last point, 0:-300, ends
// it at (240, 600).
constexpr const char* kPaths = R"(
    <p id="900" startPos="240:900" points="0:0,0:-200,0:-300"/>
    <p id="901" startPos="0" points="0:0,100:0"/>
    <p id="902" startPos="100:700" points="0:0,300:-300"/>)";

constexpr const char* kSquare = "[[-20, -20], [20, -20], [20, 20], [-20, 20]]";
constexpr const char* kNormal = R"({"name": "zhengchang", "duration": 1, "loop": true})";
// The first movement runs once for half a second; the second loops.
constexpr const char* kTransform =
    R"({"name": "bianxing", "duration": 0.5}, {"name": "bianxinghou", "duration": 1, "loop": true})";

}  // namespace

Arena::Arena(std::initializer_list<Records> records) {
    addRecords("Bullets", kBullets);
    addRecords("Launchers", kLaunchers);
    addRecords("Paths", kPaths);
    // A test's own records follow the arena's, so they land behind them in the table.
    for (const auto& [table, elements] : records) addRecords(table, elements);
    // The files are written before a manager or an enemy is created, so whatever reads them later
    // finds them in place.
    writePlane(kPlainPlane, kSquare, kNormal);
    writePlane(kMissile, kSquare, kNormal);
    writePlane(kTransformingPlane, kSquare, kTransform);
    // Both texts go into one JSON array, hence the comma between them.
    writePlane(kBossPlane, kSquare, format("%s, %s", kNormal, kTransform));
    UserData& profile = sandbox.loadVeteran();
    profile.calculateUpgradeValues();
    profile.setGameMode(GameMode::Normal);
    // `flyWingman` reads this, so it has to be set before a wingman is made.
    profile.angryTime = 3;

    // Box2D does not evaluate contacts between two sleeping bodies, so actors resting on each
    // other could go unreported.
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
    enemies = stage.add(EnemyManager::create(&world));
    ourBullets = stage.add(HeroBulletManager::create(&world), 10);
    items = stage.add(ItemManager::create(), 50);
    bullets = stage.add(BulletManager::create(&world), 95);
    items->setHandler(&referee);
    bullets->setItemManager(items);
    bullets->setEffectManager(&referee);
    enemies->setBulletManager(bullets);
    enemies->setItemManager(items);
    enemies->setHandler(&referee);
    enemies->setGameManager(&referee);
    enemies->setPauseCreateEnemy(true);
    // This comes after the managers, because `flyHero` hands the hero to them. Stopping this first
    // fighter keeps it from shooting; one that a test flies later is not stopped.
    flyHero(1).setPlaneState(AirPlane::PLANE_STOP);
}

void Arena::addRecords(const std::string& table, const std::string& records) const {
    const std::string file = "Data/" + table + ".xml";
    std::string content = readFile(file).value_or("</");
    // The last "</" opens the root's closing tag, so the records become its last children:
    // `<a><b/></a>` turns into `<a><b/>...</a>`. Without a file, the default "</" gives the search
    // a hit at position 0; with no hit, `insert` would throw.
    sandbox.writeFile(file, content.insert(content.rfind("</"), records));
}

void Arena::writePlane(const std::string& name, std::string_view colliders,
                       std::string_view movements) const {
    // The guns' names end in the slot numbers that a wave's `launcherPos` uses.
    const std::string guns = R"({"name": "pos1", "at": [-20, -30]}, {"name": "pos2", "at": [20, -30]})";
    sandbox.writeFile("flights/" + name + ".ExportJson",
                      R"({"bones": [)" + guns + R"(, {"name": "hull", "colliders": [)" +
                          std::string(colliders) + R"(]}], "movements": [)" + std::string(movements) + "]}");
}

// Within a frame actions move first, then the world reports contacts, then the actors update.
// Enemies come last, so a bullet that one creates in its update gets its own first update in the
// next frame.
void Arena::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        stage.step();
        world.Step(kFrame, 5, 5);
        hero->Update(kFrame);
        if (wingman) wingman->Update(kFrame);
        if (weapon) weapon->Update(kFrame);
        items->Update(kFrame);
        ourBullets->Update(kFrame);
        bullets->Update(kFrame);
        enemies->Update(kFrame);
    }
}

bool Arena::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step, so one that already holds costs no time. It
    // is asked again for the result and therefore must not change its answer by being called.
    for (float left = seconds; !condition() && left > 0; left -= kFrame) step();
    return condition();
}

void Arena::pauseFor(float seconds) {
    const auto held = Scheduler::instance().pauseAllActions();
    // The stage's own wait, not the arena's: neither the world nor an actor is stepped. Afterwards
    // just the actions held above are resumed.
    stage.wait(seconds);
    Scheduler::instance().resumeActions(held);
}

Hero& Arena::flyHero(int id) {
    if (hero) {
        // The body goes first, while the hero that leads to it is still there.
        world.DestroyBody(hero->getBody());
        hero->removeFromParent();
    }
    hero = stage.add(Hero::createHero(PairInt(id, 1), ourBullets, &world), 20);
    hero->setPosition({240, 100});
    hero->setHandler(&referee);
    hero->setGameManager(&referee);
    hero->setEnemyManager(enemies);
    // Whoever keeps a pointer to the hero gets the new one here; a holder left out would go on
    // using the removed one. A wingman is given no hero, just its position at the start.
    referee.hero = hero;
    bullets->setHero(hero);
    items->setHero(hero);
    enemies->setHero(hero);
    if (weapon) weapon->setHero(hero);
    return *hero;
}

Wingman& Arena::flyWingman(int id) {
    if (wingman) wingman->removeFromParent();
    wingman = stage.add(Wingman::createWingman(PairInt(id, 1), ourBullets), 19);
    wingman->setPosition(hero->getPosition());
    wingman->setMaxBaozouTimes(UserData::getInstance()->angryTime);
    wingman->setGameManager(&referee);
    wingman->setEnemyManager(enemies);
    return *wingman;
}

Weapon& Arena::armWeapon(int id) {
    if (weapon) {
        // The bullets are recycled while the weapon still lists them, before it is removed.
        for (WeaponBullet* bullet : weapon->getActiveBullets()) bullet->recycleSettings();
        weapon->removeFromParent();
    }
    weapon = stage.add(Weapon::createWeapon(PairInt(id, 1), &referee), 9);
    weapon->setHero(hero);
    weapon->setB2World(&world);
    return *weapon;
}

// The move parameters are pairs of path and milliseconds: the entry in one second, then the loop
// in two.
WaveData Arena::wave(MoveType kind, const char* armature) {
    return {.waveId = 1,
            .isMainFlags = WaveData::kMainFlag,
            .hp = 100,
            .aniName = armature,
            .moveType = kind,
            .moveParams = {kEntry, 1000, kLoop, 2000}};
}

Enemy& Arena::placeEnemy(Vec2 position, int launcher) {
    WaveData entry = wave();
    entry.launcherPos = {1};
    // One list of launchers for each gun slot named above.
    entry.launcherIds = {{launcher}};
    Enemy& enemy = *enemies->createEnemy(entry);
    // The entry flight runs as actions, which would carry the enemy away from the position set
    // next. Its end is skipped too, so the state is set by hand.
    enemy.stopAllActions();
    enemy.setPosition(position);
    enemy.setState(Enemy::ENEMY_ACTIVE);
    return enemy;
}

Bullet& Arena::fire(int bulletId, const BulletShot& shot) {
    // `createBullet` returns nothing, so the new bullet is found as the one that was not active
    // before. This also works for a reused object, since an idle one is not in the active list.
    const std::set<Bullet*> before(bullets->getActiveBullets().begin(), bullets->getActiveBullets().end());
    bullets->createBullet(DataCenter::getInstance()->getBulletDatas().at(bulletId), shot);
    for (Bullet* bullet : bullets->getActiveBullets()) {
        if (!before.contains(bullet)) return *bullet;
    }
    logFatal("bullet %d was not fired", bulletId);
}

void Arena::BeginContact(b2Contact* contact) {
    // Ordering the two makes (Hero, Enemy) and (Enemy, Hero) one entry; `touched` orders its
    // question alike.
    contacts_.insert(std::minmax(categoryOf(*contact->GetFixtureA()), categoryOf(*contact->GetFixtureB())));
}

}  // namespace tests
