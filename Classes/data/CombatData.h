#pragma once

#include <string>
#include <vector>

#include "utils/Prelude.h"

// The records of what flies in a battle.

namespace zorvanta {

struct BulletData {
    int id = 0;
    int type = 0;
    std::vector<int> typeList;  ///< The type, then the parameters of that type.
    int damage = 0;
    std::string bulletPicName;
    std::vector<std::string> picNames;  ///< That picture, then the further frames of an animated bullet.
    Vec2 anchorPos{0};                  ///< As fractions of the picture.
    Size collisionSize;
    std::string hitAniName;
    bool hasHitSound = false;
    std::string hitSoundId;
};

struct LauncherData {
    int id = 0;
    int type = 0;
    std::vector<int> params;  ///< Each type reads them in its own way.

    // How its bullets change speed once they have flown a distance, which is held squared.
    int speedDistanceSQ = 0;
    float speedFactor = 0;
    float speedLimit = -1;  ///< 0 or less for none.

    float beforeWaitTime = 0;  ///< Seconds.
    float afterWaitTime = 0;   ///< Seconds.
    bool followHero = false;
    int bulletId = 0;
    int animationId = 0;
    bool hasSound = false;
    std::string sound;
};

/// The way by which an enemy enters.
struct PathData {
    int id = 0;
    Vec2 startPos{0};
    std::vector<Vec2> points;  ///< Offsets from the start.
};

enum class ItemType { ITEM_NONE, ITEM_DIAMOND, ITEM_WEAPON_UP, ITEM_HEALTH, ITEM_GUARD, ITEM_GOLD };
using enum ItemType;

/// A pick-up.
struct ItemData {
    int id = 0;
    ItemType type = ITEM_NONE;
    int value = 0;
    int pickupDistance = 0;   ///< Held squared.
    std::string wordAniName;  ///< Empty for none.
    std::string aniName;
};

}  // namespace zorvanta
