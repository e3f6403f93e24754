/*
 * Points the game at a scratch directory, with its own profile and a resource folder searched
 * before the built one. Tables are written as files there and take effect at the next `load`, so
 * write them first; saved numbers are read back from the file, not from the running profile.
 */
#include "tests/game-support/Sandbox.h"

#include "AppDelegate.h"
#include "data/DataCenter.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "utils/Base64.h"
#include "utils/MD5.h"

namespace tests {
using namespace zorvanta;

namespace {

constexpr const char* kTableNames[] = {
    "Bullets",       "Launchers", "Paths",         "Wingmans",   "Weapons",
    "Heros",         "Props",     "Items",         "Upgrades",   "LevelMaps",
    "BossLevelMaps", "Storys",    "LevelMissions", "LevelStars", "BossLevelStars",
};

}  // namespace

Sandbox::Sandbox(Tables tables) {
    setResourceRoot(buildDirectory() / "Resources");
    setDataDirectory(scratch_.path() / "profile");
    AppDelegate::prepareResources();
    prependSearchPath(scratch_.path() / "resources");
    Audio::instance().close();
    setWallClock(kStartTime);
    seedRandom(1);
    if (tables == Tables::Empty) {
        // Only the listed names are emptied; a table such as "levels/Level1" stays as shipped.
        for (const char* name : kTableNames) writeTable(name, "");
    }
}

std::filesystem::path Sandbox::writeFile(const std::string& path, std::string_view content) const {
    return scratch_.write("resources/" + path, content);
}

void Sandbox::writeTable(const std::string& name, std::string_view records) const {
    writeFile("Data/" + name + ".xml", "<Table>" + std::string(records) + "</Table>");
}

void Sandbox::extendTable(const std::string& name, std::string_view records) const {
    const std::string path = "Data/" + name + ".xml";
    std::string table = readFile(path).value();
    // Inserts before the last closing tag, so the new records end up inside the root element. As
    // the read finds written files first, a second call extends the result of the first.
    writeFile(path, table.insert(table.rfind("</"), records));
}

UserData& Sandbox::load() const {
    DataCenter::getInstance()->loadData();
    UserData::getInstance()->loadData();
    return *UserData::getInstance();
}

UserData& Sandbox::loadVeteran() const {
    UserData& profile = load();
    profile.setGuideMark(GuideMark::Finished);
    return profile;
}

void Sandbox::passTime(std::time_t seconds) {
    setWallClock(wallClock() + seconds);
}

int Sandbox::savedNumber(const std::string& name) {
    // A store of its own sees only what has reached the file.
    const std::string text = KeyValueStore().getString(MD5(name).toString());
    // The number is stored as Base64 text: `NTA=` decodes to "50" and gives 50.
    return text.empty() ? -1 : std::stoi(base64_decode(text));
}

}  // namespace tests
