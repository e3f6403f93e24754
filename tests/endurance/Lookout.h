#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tests/player/Player.h"

namespace tests {

/// Watches a game from the side: where it has been, whether it gets anywhere, and what must always be true.
class Lookout {
public:
    explicit Lookout(Player& player) : player_(player) {}

    /// Ends the test when a rule is broken.
    void look();
    /// The seconds of play since the scene changed, the tutorial moved on or the enemies did.
    float standstill() const { return static_cast<float>(frames_ - lastProgress_) * Stage::kFrame; }
    void count(int frames) { frames_ += frames; }
    int frames() const { return frames_; }

    /// How many of each kind of layer have been seen, and of each battle.
    const std::map<std::string, int>& reached() const { return reached_; }
    /// The layers that are showing.
    std::string place() const;

private:
    struct Progress {
        std::uint64_t scene = 0;
        zorvanta::GuideMark mark = zorvanta::GuideMark::NotStarted;
        int wave = 0;
        /// A boss may take minutes.
        long long enemyHealth = 0;

        bool operator==(const Progress&) const = default;
    };

    Progress measureProgress() const;
    void noteNewLayers();
    void checkDialogs() const;
    void checkProfile() const;

    Player& player_;
    Progress progress_;
    int frames_ = 0;
    int lastProgress_ = 0;
    std::map<std::string, std::uint64_t> newestOfKind_;
    std::map<std::string, int> reached_;
};

}  // namespace tests
