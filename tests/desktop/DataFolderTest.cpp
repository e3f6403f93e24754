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
    return static_cast<int>(fs::symlink_status(path).permissions());
}

void setMode(const fs::path& path, int mode) {
    fs::permissions(path, static_cast<fs::perms>(mode));
}

TEST(DataFolder, IsHeldByOneCopyAtATime) {
    const tests::ScratchDirectory home;
    const fs::path folder = home.path() / "new/data";
    {
        const host::DataFolder held(folder);
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_THROW(host::DataFolder{folder}, host::FolderInUse);
    }
    const host::DataFolder heldAgain(folder);

    const tests::LogWatch log;
    const host::DataFolder nowhere(home.write("file", "") / "data");
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("Cannot make sure that no other copy")));
}

TEST(DataFolder, AndAllThatItHoldsOrComesToHoldAreTheUsersAlone) {
    const tests::ScratchDirectory home;
    const fs::path folder = home.path() / "data";
    for (const char* name : {"store.db", "store.db.unreadable-1", "device-id", "notes"}) {
        setMode(home.write(folder / name, ""), kShared);
    }
    setMode(folder, 0755);
    const fs::path outside = home.write("outside", "");
    setMode(outside, kShared);
    fs::create_symlink(outside, folder / "link");

    const host::DataFolder held(folder);
    fs::remove(folder / "device-id");
    host::deviceId(folder);
    host::LocalServer(tests::ownLoopbackAddress(), folder).boards().submit(151, "device", 10);
    engine::Database journaled(folder / "journaled.db");
    journaled.run("PRAGMA journal_mode=WAL");
    journaled.run("CREATE TABLE entries (key)");

    EXPECT_EQ(modeOf(folder), 0700);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_symlink()) continue;
        names.push_back(entry.path().filename());
        EXPECT_EQ(modeOf(entry.path()), 0600) << names.back();
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("store.db", "store.db.unreadable-1", "device-id",
                                                     "notes", "scores.db", "journaled.db", "journaled.db-wal",
                                                     "journaled.db-shm"));
    EXPECT_EQ(modeOf(outside), kShared);
}

}  // namespace
