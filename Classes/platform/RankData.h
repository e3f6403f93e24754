#pragma once

#include <string>

namespace zorvanta {

/// One row of a leaderboard.
struct RankData {
    int rank = 0;
    std::string username;
    int score = 0;

    bool operator==(const RankData&) const = default;
};

/// What a row handed to a top-list callback stands for.
enum class RankKind {
    Listed = 1,  ///< A row of the top list.
    Own = 2,     ///< The player's own entry.
    End = 3,     ///< Both of the above have been delivered; the row is empty.
};

/// The boards that the game server keeps.
constexpr int kEndlessBoard = 151;
constexpr int kLadderBoard = 149;

}  // namespace zorvanta
