#pragma once

#include <string>

namespace zorvanta {

/// How far the player has come with unlocking a weapon or a wingman.
enum class UnlockStage { Attempt = 1, Success = 2 };

/// The game's one door to the analytics service.
class UmengHelper {
public:
    UmengHelper() = delete;

    /// Starts the service and its per-frame tick. Called once, at launch.
    static void mobclickStart(const std::string& appKey, const std::string& channel);
    static void mobclickEnterBg();
    static void mobclickEnterFg();
    static void mobclickEnd();

    static void eventRecord(const std::string& eventId);

    /// What the level events call a campaign level, such as "Level_07".
    static std::string levelName(int level);
    static void startLevel(const std::string& level);
    static void finishLevel(const std::string& level);
    static void failLevel(const std::string& level);

    // Ids that have no event send nothing.

    static void unlockWeapon(int weaponId, UnlockStage stage);
    static void unlockWings(int wingmanId, UnlockStage stage);
    static void upgrade(int track);
};

}  // namespace zorvanta
