/*
 * Turns a gun's statement into a Pattern, the launcher type, bullet, parameter list and length in
 * frames that the game's launchers take. The constructor first finds the row of kKinds that the
 * gun names, which fixes the type, the settings allowed and the order of the parameters. It then
 * walks that row's setting names, scaling speeds, rounding times to whole frames and flipping
 * signs for mirrored guns as it appends each value. The length is worked out separately, by a
 * formula for each launcher type.
 */
#include "levels/Patterns.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace builder {
namespace {

constexpr double kFramesPerSecond = 60;

/// The numbers are the game's.
enum LauncherType {
    kLine = 1,
    kColumns,
    kWedge,
    kPulse,
    kFan,
    kSpiral,
    kRings,
    kEruption,
    kSweep,
    kWiper,
    kLattice,
    kRhombi
};

struct Kind {
    const char* name;
    LauncherType type;
    /// The settings that make the launcher's parameters, in its order.
    const char* params;
};

constexpr Kind kKinds[] = {
    {"line", kLine, "angle count gap shots every speed"},
    {"columns", kColumns, "angle count gap shots every pause speed"},
    {"wedge", kWedge, "angle shots tip gap every speed"},
    {"pulse", kPulse, "form scroll"},
    {"fan", kFan, "angle count step shots turn every speed"},
    {"spiral", kSpiral, "turn shots every speed"},
    {"rings", kRings, "shots count turn every speed"},
    {"eruption", kEruption, "shots count spread every"},
    {"sweep", kSweep, "swing angle shots count step pause every speed"},
    {"wiper", kWiper, "swing angle shots count step pause every speed"},
    {"lattice", kLattice, "angle shots count step every speed"},
    {"rhombi", kRhombi, "gap every speed shots size"},
};
constexpr const char* kCommonSettings = " like aimed wait rest after to heavy sound ";

/// What is not here is 0 unless it is set.
const std::map<std::string, double> kDefaults = {{"count", 1}, {"shots", 1}, {"tip", 1}, {"form", 2}};
const std::set<std::string> kTimes = {"every", "pause"};

/// The lengths of the two animations with which a laser charges.
constexpr double kChargeSeconds = 0.8;
constexpr double kHeavyChargeSeconds = 1.1;

// Takes the first row whose name the gun has, as a setting or a plain word. A gun that names two
// patterns fails in allow(), since only the chosen row's name is added to the settings known
// there.
const Kind& kindOf(const Statement& gun) {
    const auto* kind = std::ranges::find_if(kKinds, [&](const Kind& each) { return gun.has(each.name); });
    if (kind == std::end(kKinds)) gun.fail("the gun has no pattern");
    gun.allow(std::string(kind->params) + kCommonSettings + kind->name);
    return *kind;
}

/// Whether the setting changes its sign in a mirror. Steps and gaps do where shots leave one after another.
bool isHanded(const std::string& key, LauncherType type) {
    if (key == "step") return type == kSweep || type == kWiper;
    if (key == "gap") return type == kColumns;
    return key == "angle" || key == "turn";
}

// The fallbacks of 1 for count and shots must agree with kDefaults, or the length would not match
// the parameters. With count=2, shots=3, every=0.1 and pause=0.5, columns take 2 * 3 * 6 + 1 * 29
// - 1 = 64 frames.
int framesOf(const Statement& gun, LauncherType type) {
    const int count = static_cast<int>(gun.number("count", 1));
    const int shots = static_cast<int>(gun.number("shots", 1));
    const int every = std::max(toFrames(gun.number("every", 0)), 1);
    const int pause = std::max(toFrames(gun.number("pause", 0)) - 1, 0);
    switch (type) {
        case kColumns: return count * shots * every + (count - 1) * pause - 1;
        case kSweep:
        case kWiper: return count * shots * every + (shots - 1) * pause - 1;
        case kEruption: return shots * every - 1;
        case kRhombi: return shots * 2 * (static_cast<int>(gun.number("size")) - 1) * every;
        case kPulse: return toFrames(gun.has("heavy") ? kHeavyChargeSeconds : kChargeSeconds);
        default: return (shots - 1) * every;
    }
}

}  // namespace

int toFrames(double seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

// Aims for the middle of the last frame, so that rounding cannot push the timer into the next one.
// Six frames give 5.5 * 1000 / 60, about 91.7 ms, which lies between the fifth frame's 83.3 and
// the sixth's 100. Zero frames would come out negative and are held at 0.
double toMilliseconds(int frames) {
    return std::max((frames - 0.5) * 1000 / kFramesPerSecond, 0.0);
}

Pattern::Pattern(const Statement& gun, double pace, bool mirrored) {
    const Kind& kind = kindOf(gun);
    launcherType = kind.type;
    bullet = gun.text(kind.name);
    frames = framesOf(gun, kind.type);
    for (const std::string& key : splitWords(kind.params)) {
        const double value = gun.number(key, kDefaults.contains(key) ? kDefaults.at(key) : 0);
        if (key == "speed") {
            // Read again without a fallback, so a gun whose pattern uses speed must set it.
            params.push_back(gun.number(key) * pace);
        } else if (key == "size") {
            // The size is repeated once for each shot, so the list's length depends on shots:
            // three shots of size 5 append 5, 5, 5.
            params.insert(params.end(), static_cast<std::size_t>(std::max(gun.number("shots", 1), 1.0)),
                          value);
        } else if (kTimes.contains(key)) {
            params.push_back(toMilliseconds(toFrames(value)));
        } else {
            params.push_back(mirrored && isHanded(key, kind.type) ? -value : value);
        }
    }
}

bool Pattern::isLaser() const {
    return launcherType == kPulse;
}

}  // namespace builder
