#pragma once

namespace builder {

/// How a level scales the enemy classes, which are written for the start of the campaign.
struct Rank {
    double hp = 1;
    double damage = 1;
    double score = 1;
    /// Shots fly this much faster.
    double pace = 1;
    /// Guns are done resting this much sooner.
    double haste = 1;
};

}  // namespace builder
