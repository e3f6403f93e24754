/*
 * Turns an enemy's gun settings into the slot and launcher lists of its spawn record, adding to
 * the bullet and launcher tables on the way. mount splits the settings into slots, turnsOf works
 * out the timing of the guns in a slot, and launcherId and bulletId store the records whose ids
 * the lists carry. Control can come back from typeOf to launcherId, because a bullet may itself
 * carry a gun. The tables grow with each mount, so they are complete only after the last one.
 */
#include "levels/Armoury.h"

namespace builder {
namespace {

constexpr const char* kSilence = "-";
constexpr double kUsualWait = 0.3;
constexpr double kUsualRest = 2;

/// The numbers are the game's.
enum BulletType { kPlain = 2, kThrown = 4, kReturning, kAnimated, kSpinning, kCarrier };
constexpr double kAnimationRate = 12;

/// Thousandths of its speed that a shot gains or loses in a frame.
constexpr double kAcceleration = 25;
constexpr double kBraking = -40;

// The result is a delay, a rate and a target percentage. "to" 150 without "after" gives 0, 25 and
// 150, and "to" 50 gives 0, -40 and 50.
std::string speedChangeOf(const Statement& gun) {
    if (!gun.has("to")) return "0";
    const double percent = gun.number("to");
    return Record::join({gun.number("after", 0), percent > 100 ? kAcceleration : kBraking, percent});
}

std::string picturesOf(const Statement& bullet) {
    const std::string& picture = bullet.text("picture");
    if (!bullet.has("frames")) return picture + ".png";
    std::vector<std::string> frames;
    // Frames count from 1: picture "a" with 3 frames becomes a-1.png, a-2.png and a-3.png, joined
    // by '|'.
    for (int i = 1; i <= bullet.number("frames"); ++i)
        frames.push_back(picture + '-' + std::to_string(i) + ".png");
    return Record::join(frames, '|');
}

}  // namespace

Armoury::Mounts Armoury::mount(const Statement& enemy, const std::string& prefix, const Rank& rank,
                               bool mirrored) {
    std::vector<double> slots;
    std::vector<std::string> groups;
    for (const auto& [key, value] : enemy.settings()) {
        if (!key.starts_with(prefix)) continue;
        const std::vector<std::string> pair = splitAt('+', key.substr(prefix.size()));
        for (std::size_t side = 0; side < pair.size(); ++side) {
            std::vector<double> ids;
            // In a pair the sides alone decide: the first fires as written and the second
            // mirrored, even if the enemy itself is mirrored.
            for (const Turn& turn : turnsOf(enemy, key, rank, pair.size() == 1 ? mirrored : side == 1)) {
                ids.push_back(launcherId(turn, rank));
            }
            // A slot whose list holds nothing but silences is left out of both lists, which must
            // stay parallel: the nth group belongs to the nth slot.
            if (ids.empty()) continue;
            slots.push_back(parseNumber(pair[side], enemy.place()));
            groups.push_back(Record::join(ids, ','));
        }
    }
    return {Record::join(slots), Record::join(groups)};
}

Armoury::Turn Armoury::turnOf(const std::string& name, const Statement& user, const Rank& rank,
                              bool mirrored) const {
    const Statement gun = script_.find("gun", name, user);
    // Haste shortens only the rest: the usual 2 seconds become 1 at haste 2, while the wait stays
    // as it is.
    return {gun, Pattern(gun, rank.pace, mirrored), toFrames(gun.number("wait", kUsualWait)),
            toFrames(gun.number("rest", kUsualRest) / rank.haste)};
}

std::vector<Armoury::Turn> Armoury::turnsOf(const Statement& enemy, const std::string& key, const Rank& rank,
                                            bool mirrored) const {
    const int bar = toFrames(enemy.number("bar", 0));
    std::vector<Turn> turns;
    int opening = 0;
    for (const std::string& name : enemy.list(key)) {
        // A silence lengthens the rest of the gun before it by one bar. Before the first gun there
        // is no such rest, so it is saved up in `opening`. Without "bar" a silence adds nothing.
        if (name == kSilence) {
            (turns.empty() ? opening : turns.back().rest) += bar;
            continue;
        }
        Turn& turn = turns.emplace_back(turnOf(name, enemy, rank, mirrored));
        // With a bar set, the gun's own rest and the haste no longer count, as wait, firing and
        // rest must fill the bar exactly. In a bar of 60 frames, a wait of 9 and a pattern of 12
        // leave a rest of 39, and a silence after it makes that 99.
        if (bar > 0) turn.rest = bar - turn.wait - turn.pattern.frames;
        if (turn.rest < 0) enemy.fail(inQuotes(name) + " takes longer than a bar");
    }
    if (turns.empty() || opening == 0) return turns;

    // The game shows a laser for as long as it has waited.
    if (turns.front().pattern.isLaser()) enemy.fail("a laser cannot follow the silence that opens a slot");
    turns.front().wait += opening;
    return turns;
}

int Armoury::launcherId(const Turn& turn, const Rank& rank) {
    const Statement& gun = turn.gun;
    return launchers_.idOf(
        Record()
            .set("type", turn.pattern.launcherType)
            .set("params", Record::join(turn.pattern.params))
            .set("bulletId", bulletId(script_.find("bullet", turn.pattern.bullet, gun), rank))
            .set("speedFactor", speedChangeOf(gun))
            .set("beforeWaitTime", toMilliseconds(turn.wait))
            .set("afterWaitTime", toMilliseconds(turn.rest))
            .set("followHero", gun.has("aimed"))
            .set("animationId", gun.has("heavy"))
            .set("sound", gun.has("sound") ? gun.text("sound") : "0"));
}

int Armoury::bulletId(const Statement& bullet, const Rank& rank) {
    bullet.allow("like picture frames anchor box damage thrown returns spin carries after flying");
    // The damage includes the rank's factor, so one named bullet can give different records in
    // levels of different rank.
    return bullets_.idOf(Record()
                             .set("type", Record::join(typeOf(bullet, rank)))
                             .set("damage", bullet.number("damage") * rank.damage)
                             .set("bulletPicName", picturesOf(bullet))
                             .set("anchorPos", Record::join({50, bullet.number("anchor", 50)}))
                             .set("collisionSize", bullet.text("box"))
                             .set("hitAniName", "0")
                             .set("hitSoundId", "0"));
}

std::vector<double> Armoury::typeOf(const Statement& bullet, const Rank& rank) {
    if (bullet.has("carries")) {
        const Turn load = turnOf(bullet.text("carries"), bullet, rank, false);
        // This must be checked before launcherId is called, which leads back here through
        // bulletId. It limits the recursion to one level; a bullet that carried a gun firing that
        // same bullet would otherwise never end.
        if (load.gun.has("aimed") || script_.find("bullet", load.pattern.bullet, load.gun).has("carries")) {
            bullet.fail("a carried gun neither aims nor carries another");
        }
        const double launcher = launcherId(load, rank);
        return {kCarrier, kAnimationRate, bullet.number("after"), launcher, bullet.has("flying") ? 1.0 : 0.0};
    }
    // The first match wins, so a bullet with both "spin" and "frames" counts as spinning, though
    // picturesOf still lists its frames.
    if (bullet.has("thrown")) return {kThrown};
    if (bullet.has("returns")) return {kReturning};
    if (bullet.has("spin")) return {kSpinning, bullet.number("spin")};
    if (bullet.has("frames")) return {kAnimated, kAnimationRate};
    return {kPlain};
}

}  // namespace builder
