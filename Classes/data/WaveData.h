#pragma once

#include <map>
#include <string>
#include <vector>

namespace zorvanta {

/// The kind of enemy that a spawn makes.
enum class MoveType { None, Shooter, Follower, Floating, FlyThrough, Boss };

/// One enemy of a level.
struct WaveData {
    static constexpr int kMainFlag = 1;
    static constexpr int kGoldPlaneFlag = 2;

    int waveId = 0;
    int isMainFlags = 0;
    float interval = 0;  ///< Seconds from the start of the wave.
    int hp = 0;
    int collisionSelfDamage = 0;
    int collisionDamage = 0;
    int score = 0;
    std::string aniName;
    std::string deathAniName;
    MoveType moveType = MoveType::None;
    std::vector<int> moveParams;  ///< The entry path, its duration in milliseconds, then what the kind needs.
    std::vector<int> fallItems;   ///< Pairs of item id and count.
    std::vector<int> launcherPos;               ///< The armed gun slots.
    std::vector<std::vector<int>> launcherIds;  ///< For each of those, the launchers that take turns in it.
    // The same for a boss in its rage.
    std::vector<int> angarLauncherPos;
    std::vector<std::vector<int>> angarLauncherIds;

    /// The next wave waits until the main enemies are gone.
    bool isMain() const { return isMainFlags & kMainFlag; }
    /// Shooting it down opens the bonus stage.
    bool isGoldPlane() const { return isMainFlags & kGoldPlaneFlag; }
};

/// A level's enemies by wave number, each wave in the order of its file.
using WaveTable = std::map<int, std::vector<WaveData>>;

}  // namespace zorvanta
