#pragma once

// The names under which the game asks for its resources, and what they mean.

namespace zorvanta {

/// What a table writes where it names no picture, layer, effect or sound.
constexpr char kNoResource[] = "0";

/// The icons of weapons and wingmen, and the name plates of fighters.
constexpr char kIconSheet[] = "ui/icons.plist";

namespace folder {

constexpr char kFlights[] = "flights";    ///< Armatures of planes.
constexpr char kAnimates[] = "animates";  ///< Armatures of effects, pick-ups and bullets.
constexpr char kUi[] = "ui";
constexpr char kMaps[] = "maps";

}  // namespace folder

/// The movements of a plane's armature.
namespace movement {

constexpr char kNormal[] = "zhengchang";
constexpr char kTransform[] = "bianxing";
constexpr char kTransformed[] = "bianxinghou";
constexpr char kRage[] = "baozou";

}  // namespace movement

/// For `UserData::soundPlay` and `UserData::musicPlay`.
namespace sound {

constexpr char kMenuMusic[] = "music_bg";
constexpr char kBossMusic[] = "music_boss01";

constexpr char kWelcome[] = "sfx_welcome";
constexpr char kButton[] = "sfx_button";
constexpr char kBack[] = "sfx_back";
constexpr char kEquip[] = "sfx_equip";
constexpr char kUnlock[] = "sfx_unlock";
constexpr char kUpgrade[] = "sfx_update";
constexpr char kSlotRunning[] = "sfx_slotRunning";
constexpr char kSlotStop[] = "sfx_slotStop";

constexpr char kStart[] = "sfx_start";
constexpr char kBullet1[] = "sfx_bullet1";
constexpr char kBullet2[] = "sfx_bullet2";
constexpr char kEnemyHit[] = "sfx_enemyhit01";
constexpr char kHurt[] = "sfx_hurt";
constexpr char kBoomSmall[] = "sfx_boom_s";
constexpr char kBoomMedium[] = "sfx_boom_m";
constexpr char kBoomLarge[] = "sfx_boom_l";
constexpr char kBossWarning[] = "sfx_warning";
constexpr char kMissileWarning[] = "sfx_bombwarning";
constexpr char kUseNuke[] = "sfx_usebomb";
constexpr char kShieldLost[] = "sfx_sheildlose";

constexpr char kPickUpDiamond[] = "sfx_pickupDiamond";
constexpr char kPickUpHealth[] = "sfx_pickuphealth";
constexpr char kPickUpShield[] = "sfx_pickupcover";
constexpr char kPickUpPower[] = "sfx_pickuplevel";
constexpr char kPowerMax[] = "sfx_levelmax";

constexpr char kWin[] = "sfx_win";
constexpr char kStar[] = "sfx_star";

}  // namespace sound
}  // namespace zorvanta
