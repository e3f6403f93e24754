/*
 * Prepares the prizes of a lucky draw and says how each is pictured and labelled. Eleven standing
 * prizes are joined by one that depends on what the player owns, and then their slots are
 * shuffled. The draw range belongs to the prize and not to the slot, so shuffling changes where a
 * prize appears but not its range.
 */
#include "ui/dialogs/LuckyData.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "logic/UserData.h"
#include "utils/Prelude.h"

namespace zorvanta {
namespace {

using enum LuckyData::Type;

// Also the threshold at which a gold prize changes to the jackpot picture.
constexpr int kJackpot = 1'000'000;
constexpr int kShowpieceWeaponId = 5;

// clang-format off
constexpr LuckyData kStandingPrizes[] = {
    // idx type    num     draws
    {1,  Gold,   888,    0,  22},
    {2,  Gold,   1888,   22, 32},
    {3,  Gold,   5888,   32, 34},
    {4,  Gold,   20000},
    {5,  Gold,   50000},
    {6,  Gold,   80000},
    {7,  Gold,   180000},
    {8,  Gold,   280000},
    {9,  Energy, 1,      34, 56},
    {10, Nuke,   1,      56, 78},
    {11, Shield, 1,      78, 100},
};
// clang-format on

constexpr char kGoldPicture[] = "ui601.png";
constexpr char kJackpotPicture[] = "ui605.png";
constexpr char kNukePicture[] = "ui280.png";
constexpr char kShieldPicture[] = "ui281.png";
constexpr char kEnergyPicture[] = "ui602.png";
constexpr char kFighterPicture[] = "ui603.png";
constexpr char kWeaponPicture[] = "ui600.png";

/// The last slot shows the best thing that the player does not have yet.
LuckyData showpiece() {
    const UserData& profile = *UserData::getInstance();
    // The order sets the priority: the fighter first, then the weapon, and gold once both are
    // owned.
    if (!profile.isBoughtHero(UserData::kBaoFengHeroId)) return {LuckyData::kSlots, Fighter, 1};
    if (!profile.isUnlockWeapon(kShowpieceWeaponId)) return {LuckyData::kSlots, Weapon, 1};
    return {LuckyData::kSlots, Gold, kJackpot};
}

const char* pictureName(const LuckyData& prize) {
    switch (prize.type) {
        case Nuke: return kNukePicture;
        case Shield: return kShieldPicture;
        case Energy: return kEnergyPicture;
        case Fighter: return kFighterPicture;
        case Weapon: return kWeaponPicture;
        default: return prize.num < kJackpot ? kGoldPicture : kJackpotPicture;
    }
}

}  // namespace

std::string LuckyData::picture() const {
    return format("ui/GameUi1/%s", pictureName(*this));
}

std::string LuckyData::amountText() const {
    // The atlas draws "." as a times sign, and ":;" as "0K".
    constexpr int kTenThousand = 10000;
    // 888 becomes ".888", and 20000 becomes "2:;", drawn as 20K. The division drops any remainder,
    // so amounts from 10000 up should be multiples of 10000, as those in the table are.
    return num < kTenThousand ? format(".%d", num) : format("%d:;", num / kTenThousand);
}

void LuckyData::debugPrint() const {
    logDebug("idx = %d, type = %d, num = %d, rang start = %d, rang end = %d", idx, static_cast<int>(type),
             num, rangStart, rangEnd);
}

std::vector<LuckyData> shuffledPrizes() {
    std::vector<LuckyData> prizes(std::begin(kStandingPrizes), std::end(kStandingPrizes));
    prizes.push_back(showpiece());
    logDebug("luckyDatas size = %d", static_cast<int>(prizes.size()));

    // Only the slot numbers are swapped, so each number stays in use exactly once. The random
    // index is bounded by kSlots, which must not exceed the twelve prizes held here.
    for (LuckyData& prize : prizes) std::swap(prize.idx, prizes[nextRandom() % LuckyData::kSlots].idx);
    std::sort(prizes.begin(), prizes.end());
    for (const LuckyData& prize : prizes) prize.debugPrint();
    return prizes;
}

}  // namespace zorvanta
