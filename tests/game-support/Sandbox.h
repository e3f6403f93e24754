#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "logic/UserData.h"
#include "tests/support/Paths.h"

namespace tests {

/// The game's surroundings for one test: the built resources, an empty data directory, no sound device, a
/// stopped clock and a fixed seed. Make it before anything reads a file or the profile.
///
///     Sandbox sandbox;
///     sandbox.writeTable("Paths", R"(<Path id="1" startPos="240:900" points="0:0,0:-300"/>)");
///     sandbox.loadVeteran().setOwnGolds(500);
class Sandbox {
public:
    /// What the game finds in the tables that the test does not write.
    enum class Tables { Shipped, Empty };

    /// Noon of 25 October 2014, UTC.
    static constexpr std::time_t kStartTime = 1414238400;

    explicit Sandbox(Tables tables = Tables::Shipped);

    /// Puts a file ahead of the built resource of that name, and returns where it went.
    std::filesystem::path writeFile(const std::string& path, std::string_view content) const;
    /// The same for a table such as "Bullets" or "levels/Level1", given its record elements.
    void writeTable(const std::string& name, std::string_view records) const;
    /// Adds records to a shipped table.
    void extendTable(const std::string& name, std::string_view records) const;

    /// Loads the tables and the profile, as the logo scene does.
    zorvanta::UserData& load() const;
    /// The same, and the tutorial is finished, so the profile saves.
    zorvanta::UserData& loadVeteran() const;

    /// Moves the wall clock; frames do not.
    static void passTime(std::time_t seconds);
    /// The gold in the saved profile, as the next start would find it; -1 if nothing was saved.
    static int savedGold() { return savedNumber("ownGolds"); }
    static int savedEnergy() { return savedNumber("eneryNum"); }
    static int savedNumber(const std::string& name);

private:
    ScratchDirectory scratch_;
};

}  // namespace tests
