#pragma once

#include <array>

#include "data/CardData.h"

namespace zorvanta {

constexpr int kCardCount = 6;

/// Decides what the reward cards hold, once the player has picked one (counted from 0). That card is always
/// one of three tiers of gold; the grand prizes only ever lie under the others. Reseeds the random generator.
std::array<CardData, kCardCount> generateResults(int picked);

}  // namespace zorvanta
