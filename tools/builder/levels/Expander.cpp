/*
 * Turns the formations of a level into the XML spawn records of its waves. expand first has
 * spawnsOf and addMembers unfold all waves into single planes, each with its time and course, and
 * then has recordOf write each plane with its rank, guns, drops and movement. The path table and
 * the armoury are shared by all levels that one Expander handles, and grow while records are
 * written. The ids in the waves point into them, so both must be taken from the same Expander,
 * after the last level.
 */
#include "levels/Expander.h"

#include <algorithm>

namespace builder {
namespace {

constexpr const char* kEnemySettings =
    "like look hp score ram drops speed loop chase react bar gun* rage* boss gold "
    "x y count gap both flip gift main aside";

/// The numbers are the game's.
enum MoveType { kStays = 1, kChases, kLoops, kFliesThrough, kBoss };
constexpr int kMainBit = 1;
constexpr int kGoldBit = 2;

/// What a plane loses by ramming the fighter, before its rank: the end of a light one.
constexpr double kRammingCost = 250;
constexpr double kUsualReaction = 0.5;

}  // namespace

std::string Expander::expand(const Level& level) {
    if (level.waves.empty()) level.heading.fail("the level has no waves");
    const Rank rank = rankOf(level);
    std::vector<std::vector<Spawn>> waves;
    // All waves are unfolded before any is written, because whether a wave closes depends on the
    // next one.
    for (const Wave& wave : level.waves) waves.push_back(spawnsOf(wave));

    const auto isBoss = [](const Spawn& spawn) { return spawn.enemy.has("boss"); };
    std::string xml;
    // With three waves and a boss only in the third, wave 2 closes, so all its planes become main.
    // Waves 1 and 3 do not close, and recordOf decides for each plane.
    for (std::size_t i = 0; i < waves.size(); ++i) {
        // Neither the win nor a boss's speech may come while the sky is still full.
        const bool closes = i + 1 == waves.size() ? std::ranges::none_of(waves[i], isBoss)
                                                  : std::ranges::any_of(waves[i + 1], isBoss);
        for (const Spawn& spawn : waves[i]) {
            xml += "<Enemy" +
                   recordOf(spawn, rank, closes).set("waveId", std::to_string(i + 1)).attributes() + "/>\n";
        }
    }
    return xml;
}

Rank Expander::rankOf(const Level& level) const {
    // A copy, because inheriting the named rank's settings changes the statement.
    Statement rank = level.heading;
    rank.inherit(script_.find("rank", rank.text("rank"), rank));
    rank.allow("rank like hp damage score pace haste");
    return {rank.number("hp"), rank.number("damage"), rank.number("score"), rank.number("pace"),
            rank.number("haste")};
}

std::vector<Expander::Spawn> Expander::spawnsOf(const Wave& wave) const {
    std::vector<Spawn> spawns;
    for (const Formation& formation : wave) addMembers(formation, spawns);
    return spawns;
}

void Expander::addMembers(Formation formation, std::vector<Spawn>& spawns) const {
    // The order of the three takeWord calls is the order of words in the source: time, enemy,
    // path. The formation is taken by value since this and the inheriting alter it.
    const double start = parseNumber(formation.takeWord("the time"), formation.place());
    const Statement enemyClass = script_.find("enemy", formation.takeWord("the enemy"), formation);
    const Statement path = script_.find("path", formation.takeWord("the path"), formation);
    enemyClass.allow(kEnemySettings);
    formation.allow(kEnemySettings);
    formation.inherit(enemyClass);

    const std::vector<double> xs = formation.numbers("x", 0);
    const std::vector<double> ys = formation.numbers("y", path.number("y", 0));
    // Without "count" there are as many planes as the longer of the two lists has entries, and the
    // shorter list starts over. Three values of x and one of y give three planes at the same y;
    // with a count of 5, planes 4 and 5 reuse the first two values of x.
    const double count = formation.number("count", static_cast<double>(std::max(xs.size(), ys.size())));
    if (count < 1) formation.fail("the formation is empty");
    const bool flipped = formation.has("flip");
    for (std::size_t i = 0; static_cast<double>(i) < count; ++i) {
        const Course::Point shift(xs[i % xs.size()], ys[i % ys.size()]);
        const double seconds = start + static_cast<double>(i) * formation.number("gap", 0);
        const Course course = Course::ofPath(path, shift, flipped);
        // The last flag marks the bearer of the gift: of 3 planes, the one with i = 2. Twins never
        // bear it, so a formation with "both" still gives its gift once.
        spawns.push_back({formation, course, seconds, flipped, static_cast<double>(i + 1) >= count});

        // The tip of a V is its own mirror image.
        const Course twin = Course::ofPath(path, shift, !flipped);
        if (formation.has("both") && twin.record().attributes() != course.record().attributes()) {
            spawns.push_back({formation, twin, seconds, !flipped, false});
        }
    }
}

Record Expander::recordOf(const Spawn& spawn, const Rank& rank, bool mustBeMain) {
    const Statement& enemy = spawn.enemy;
    // Planes that stay on the screen are main unless marked "aside", and those that leave are main
    // only if marked "main". A closing wave overrides "aside".
    const bool isMain = mustBeMain || enemy.has("main") || !(spawn.course.leaves() || enemy.has("aside"));
    const Armoury::Mounts guns = armoury_.mount(enemy, "gun", rank, spawn.mirrored);
    const Armoury::Mounts rageGuns = armoury_.mount(enemy, "rage", rank, spawn.mirrored);
    Record record;
    // Both hp and collisionSelfDamage grow with rank.hp, so the number of rams that a plane
    // survives is the same at any rank.
    record.set("isMain", (isMain ? kMainBit : 0) | (enemy.has("gold") ? kGoldBit : 0))
        .set("interval", spawn.seconds * 1000)
        .set("aniName", enemy.text("look"))
        .set("hp", enemy.number("hp") * rank.hp)
        .set("score", enemy.number("score") * rank.score)
        .set("collisionDamage", enemy.number("ram") * rank.damage)
        .set("collisionSelfDamage", kRammingCost * rank.hp)
        .set("fallItems", dropsOf(spawn))
        .set("launcherPos", guns.slots)
        .set("launcherIds", guns.launchers)
        .set("angarLauncherPos", rageGuns.slots)
        .set("angarLauncherIds", rageGuns.launchers);
    setMovement(record, spawn);
    return record;
}

void Expander::setMovement(Record& record, const Spawn& spawn) {
    const Statement& enemy = spawn.enemy;
    // secondsAt divides by the speed, so zero must be stopped before the parameters are built.
    if (enemy.number("speed") <= 0) enemy.fail("the speed must be above 0");
    MoveType type = kStays;
    // Each type of movement starts with the path's id and its flying time in milliseconds.
    // Looping, boss and chasing planes add two more values, in the order set below.
    std::vector<double> params = {static_cast<double>(paths_.idOf(spawn.course.record())),
                                  spawn.course.secondsAt(enemy.number("speed")) * 1000};
    // Leaving the screen takes precedence: a plane whose path ends outside flies through, even if
    // it has a loop, a chase or "boss".
    if (spawn.course.leaves()) {
        type = kFliesThrough;
    } else if (enemy.has("loop") || enemy.has("boss")) {
        // A boss takes its parameters just as a looping plane does, so it has to name a loop as
        // well.
        type = enemy.has("boss") ? kBoss : kLoops;
        const Statement loop = script_.find("loop", enemy.text("loop"), enemy);
        params.push_back(paths_.idOf(Course::ofLoop(loop, spawn.mirrored).record()));
        params.push_back(loop.number("seconds") * 1000);
    } else if (enemy.has("chase")) {
        type = kChases;
        params.push_back(enemy.number("react", kUsualReaction) * 1000);
        params.push_back(enemy.number("chase"));
    }
    record.set("moveType", type).set("moveParams", Record::join(params));
}

std::string Expander::dropsOf(const Spawn& spawn) const {
    std::vector<std::string> drops = spawn.enemy.list("drops");
    // The gift joins the ordinary drops and is written in the same way.
    if (spawn.bearsGift) std::ranges::copy(spawn.enemy.list("gift"), std::back_inserter(drops));
    std::vector<double> pairs;
    for (const std::string& drop : drops) {
        const std::size_t sign = drop.find('*');
        // The result alternates ids and amounts. If item "x" has id 7, "x*3" adds 7 and 3, and a
        // plain "x" adds 7 and 1, since substr with npos takes the whole word.
        pairs.push_back(script_.find("item", drop.substr(0, sign), spawn.enemy).number("id"));
        pairs.push_back(sign == drop.npos ? 1 : parseNumber(drop.substr(sign + 1), spawn.enemy.place()));
    }
    return Record::join(pairs);
}

}  // namespace builder
