#pragma once

#include "levels/Patterns.h"
#include "levels/Rank.h"
#include "levels/Records.h"
#include "levels/Script.h"

namespace builder {

/// Turns named guns and bullets into the enemy's records of the Launchers and Bullets tables.
class Armoury {
public:
    /// The two lists with which a spawn record arms its gun slots.
    struct Mounts {
        std::string slots;
        std::string launchers;
    };

    explicit Armoury(const Script& script) : script_(script) {}

    /// Arms the slots that the enemy's settings `<prefix>1`, `<prefix>2+3` and so on name. The second slot of
    /// a pair fires the mirror image, and so does a single slot of a `mirrored` enemy.
    Mounts mount(const Statement& enemy, const std::string& prefix, const Rank& rank, bool mirrored);

    const Records& bullets() const { return bullets_; }
    const Records& launchers() const { return launchers_; }

private:
    /// A gun's turn in its slot, with the frames of silence before and after it.
    struct Turn {
        Statement gun;
        Pattern pattern;
        int wait;
        int rest;
    };

    Turn turnOf(const std::string& gun, const Statement& user, const Rank& rank, bool mirrored) const;
    std::vector<Turn> turnsOf(const Statement& enemy, const std::string& key, const Rank& rank,
                              bool mirrored) const;
    int launcherId(const Turn& turn, const Rank& rank);
    int bulletId(const Statement& bullet, const Rank& rank);
    std::vector<double> typeOf(const Statement& bullet, const Rank& rank);

    const Script& script_;
    Records bullets_{"Bullet"};
    Records launchers_{"Launcher"};
};

}  // namespace builder
