#pragma once

#include "levels/Armoury.h"
#include "levels/Course.h"

namespace builder {

/// Writes out the spawn records of levels, and gathers the paths and guns that they refer to.
class Expander {
public:
    explicit Expander(const Script& script) : script_(script), armoury_(script) {}

    /// The records of the level's wave file, as XML.
    std::string expand(const Level& level);

    const Records& paths() const { return paths_; }
    const Armoury& armoury() const { return armoury_; }

private:
    /// One member of a formation.
    struct Spawn {
        /// The formation's settings over those of its class.
        Statement enemy;
        Course course;
        double seconds;
        bool mirrored;
        bool bearsGift;
    };

    Rank rankOf(const Level& level) const;
    std::vector<Spawn> spawnsOf(const Wave& wave) const;
    void addMembers(Formation formation, std::vector<Spawn>& spawns) const;
    Record recordOf(const Spawn& spawn, const Rank& rank, bool mustBeMain);
    void setMovement(Record& record, const Spawn& spawn);
    std::string dropsOf(const Spawn& spawn) const;

    const Script& script_;
    Armoury armoury_;
    Records paths_{"Path"};
};

}  // namespace builder
