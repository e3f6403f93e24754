/*
 * Checks who may use the game's data folder and with which file modes. Constructing a DataFolder
 * creates the folder if needed, takes hold of it until the object is destroyed, and narrows the
 * modes of files that bear the game's names. The tests set up a scratch folder with known modes,
 * construct the object, and compare modes afterwards, including those of files that the game
 * creates later.
 */
#include "host/desktop/DataFolder.h"

#include <gmock/gmock.h>

#include "engine/io/Database.h"
#include "host/device/Device.h"
#include "host/server/LocalServer.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Loopback.h"
#include "tests/support/Paths.h"

namespace {
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kShared = 0644;

int modeOf(const fs::path& path) {
    // Looks at a symbolic link itself and does not follow it, whereas setMode changes the file
    // that a link leads to.
    return static_cast<int>(fs::symlink_status(path).permissions());
}

void setMode(const fs::path& path, int mode) {
    fs::permissions(path, static_cast<fs::perms>(mode));
}

TEST(DataFolder, IsHeldByOneCopyAtATime) {
    const tests::ScratchDirectory home;
    const fs::path folder = home.path() / "new/data";
    {
        const host::DataFolder held(folder, false);
        EXPECT_TRUE(fs::is_directory(folder));
        // The hold works even within one process. The extra parentheses keep the comma in the
        // braces from splitting the macro's argument.
        EXPECT_THROW((host::DataFolder{folder, false}), host::FolderInUse);
    }
    // The first holder went out of scope with the block above, so the folder can be taken again.
    const host::DataFolder heldAgain(folder, false);

    const tests::LogWatch log;
    // The parent here is a regular file, so the folder cannot be made. That is logged and does not
    // throw, and the game could go on without the hold.
    const host::DataFolder nowhere(home.write("file", "") / "data", false);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("Cannot make sure that no other copy")));
}

TEST(DataFolder, AndTheGamesFilesInItAreTheUsersAloneButNothingElseThere) {
    const tests::ScratchDirectory home;
    const fs::path folder = home.path() / "documents";
    const std::vector<std::string> games = {"store.db",
                                            "store.db-journal",
                                            "store.db.unreadable-1",
                                            "store.db.unreadable-12-journal",
                                            "scores.db",
                                            "scores.db-wal",
                                            "device-id"};
    // Near misses of the game's names: a suffix it does not use, "unreadable-" without its number,
    // and a longer or shorter name.
    const std::vector<std::string> players = {"letter.txt", "store.db.old", "store.db.unreadable-", "scores",
                                              "device-id.txt"};
    for (const std::string& name : games) setMode(home.write(folder / name, ""), kShared);
    for (const std::string& name : players) setMode(home.write(folder / name, ""), kShared);
    fs::create_directory(folder / "photos");
    for (const fs::path& shared : {folder, folder / "photos"}) setMode(shared, 0755);
    const fs::path outside = home.write("outside", "");
    setMode(outside, kShared);
    // The link bears one of the game's names but leads out of the folder. Changing modes through
    // it would alter a file that belongs to someone else.
    fs::create_symlink(outside, folder / "store.db-shm");

    const host::DataFolder held(folder, false);
    // The rest of the setup makes files after the folder was taken, so their modes come from the
    // code that creates them and not from the pass over existing files.
    fs::remove(folder / "device-id");
    host::deviceId(folder);
    host::LocalServer(tests::ownLoopbackAddress(), folder).boards().submit(151, "device", 10);
    engine::Database journaled(folder / "journaled.db");
    // In this mode SQLite keeps -wal and -shm files beside the database and removes them when the
    // last connection closes, so the connection must stay open until their modes are checked.
    journaled.run("PRAGMA journal_mode=WAL");
    journaled.run("CREATE TABLE entries (key)");

    for (const std::string& name : games) EXPECT_EQ(modeOf(folder / name), 0600) << name;
    for (const char* name : {"journaled.db", "journaled.db-wal", "journaled.db-shm"}) {
        EXPECT_EQ(modeOf(folder / name), 0600) << name;
    }
    for (const std::string& name : players) EXPECT_EQ(modeOf(folder / name), kShared) << name;
    EXPECT_EQ(modeOf(folder / "photos"), 0755);
    EXPECT_EQ(modeOf(folder), 0755);
    EXPECT_EQ(modeOf(outside), kShared);
}

TEST(DataFolder, IsTheUsersAloneWhenItIsTheDefaultOrTheGameMadeIt) {
    struct Case {
        bool exists;
        bool isTheDefault;
        int mode;
    };
    // A folder that was there before and is not the default keeps 0755; in the other two cases it
    // ends as 0700.
    for (const auto& [exists, isTheDefault, mode] :
         {Case{true, true, 0700}, Case{false, false, 0700}, Case{true, false, 0755}}) {
        SCOPED_TRACE(testing::Message() << "exists " << exists << ", the default " << isTheDefault);
        const tests::ScratchDirectory home;
        const fs::path folder = home.path() / "zorvanta";
        if (exists) {
            fs::create_directory(folder);
            setMode(folder, 0755);
        }
        const host::DataFolder held(folder, isTheDefault);
        EXPECT_EQ(modeOf(folder), mode);
    }
}

}  // namespace
