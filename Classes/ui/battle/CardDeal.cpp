/*
 * Fills the six reward cards after the player's pick. generateResults draws a tier of gold,
 * shuffles the six kinds of prize, swaps that tier under the picked card and only then turns each
 * kind into contents, for which the equipment kinds consult the profile.
 */
#include "ui/battle/CardDeal.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "logic/UserData.h"
#include "utils/Prelude.h"

namespace zorvanta {
namespace {

enum class Prize { SmallGold, MediumGold, LargeGold, Fighter, Weapon, Wingman };
using enum Prize;

/// Stands in for equipment that the player has already.
constexpr int kJackpot = 150000;

CardData gold(int amount) {
    return {.kind = CardData::Kind::Gold, .count = amount};
}

CardData goldBetween(int least, int most) {
    // The added 1 makes the upper bound reachable: 99 to 587 spans 489 amounts, from remainders 0
    // to 488.
    return gold(least + nextRandom() % (most - least + 1));
}

CardData equipment(CardData::Kind kind, int id) {
    return id == 0 ? gold(kJackpot) : CardData{.kind = kind, .id = id, .count = 1};
}

CardData generateContentByLevel(Prize prize) {
    const UserData* user = UserData::getInstance();
    constexpr int kFighter = UserData::kBaoFengHeroId;
    switch (prize) {
        case SmallGold: return goldBetween(99, 587);
        case MediumGold: return goldBetween(588, 998);
        case LargeGold: return goldBetween(999, 3887);
        case Fighter: return equipment(CardData::Kind::Fighter, user->isBoughtHero(kFighter) ? 0 : kFighter);
        case Weapon: return equipment(CardData::Kind::Weapon, user->getRecommandWeaponByCard());
        case Wingman: return equipment(CardData::Kind::Wingman, user->getRecommandWingmanByCard());
    }
    return {};
}

Prize drawTier() {
    const int roll = nextRandom() % 100;
    // Rolls 0 to 33 give large gold, 34 to 66 medium and 67 to 99 small.
    return roll < 34 ? LargeGold : roll < 67 ? MediumGold : SmallGold;
}

}  // namespace

std::array<CardData, kCardCount> generateResults(int picked) {
    // Drawn before the loop reseeds the generator, so the tier does not follow from that seed.
    const Prize tier = drawTier();
    std::array prizes{SmallGold, MediumGold, LargeGold, Fighter, Weapon, Wingman};
    for (Prize& prize : prizes) {
        // Seeded before every draw, so within one second each card is swapped with the same place.
        seedRandom(wallClock());
        std::swap(prize, prizes[nextRandom() % kCardCount]);
    }
    // Each kind occurs once in the array, so the search always succeeds and the swap loses no
    // prize. The index must be 0 to 5.
    std::swap(prizes[picked], *std::ranges::find(prizes, tier));

    std::array<CardData, kCardCount> cards;
    for (int i = 0; i < kCardCount; ++i) cards[i] = generateContentByLevel(prizes[i]);
    return cards;
}

}  // namespace zorvanta
