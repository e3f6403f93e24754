/*
 * Checks that the key-value store keeps what was flushed, through kills, damage, locks, a full
 * disk and a read-only folder. Most tests write with one store object and read with a new one on
 * the same path, so that they see the file and not the first object's memory. Where the old
 * entries cannot be read, the store must either set the file aside or refuse to write over it.
 */
#include "engine/io/KeyValueStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Paths.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

class Store : public testing::Test {
protected:
    void save(const std::string& key, int value) const {
        KeyValueStore store(file);
        store.setInteger(key, value);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(store.flush());
    }

    tests::ScratchDirectory folder;
    // Built from folder, which must therefore stay declared before it.
    const std::filesystem::path file = folder.path() / "store.db";
};

TEST_F(Store, KeepsWhatWasFlushedAndNothingElse) {
    // A quote that would end an SQL string, a zero byte and a byte that is not valid UTF-8. The
    // length of 28 counts them all, where a plain literal would stop at the zero.
    const std::string odd("'); DROP TABLE entries; --\0\xff", 28);
    KeyValueStore store(file);
    store.setString(odd, odd);
    store.setString("digits", "12");
    store.setInteger("zero", 0);
    store.setBool("off", false);
    ASSERT_TRUE(store.flush());
    store.setInteger("late", 1);

    const KeyValueStore reopened(file);
    EXPECT_EQ(reopened.getString(odd), odd);
    EXPECT_EQ(reopened.getString("digits"), "12");
    // Text made of digits is not taken for an integer, so the default comes back.
    EXPECT_EQ(reopened.getInteger("digits", 7), 7);
    EXPECT_EQ(reopened.getInteger("zero", 7), 0);
    EXPECT_FALSE(reopened.getBool("off", true));
    EXPECT_EQ(reopened.getInteger("late", 7), 7);
}

TEST_F(Store, AKillAtAnyMomentLeavesOneFlushWhole) {
    constexpr int kEntries = 40;
    const auto valueOf = [](int generation) { return std::string(2000, 'x') + std::to_string(generation); };
    int newest = 0;
    // Goes past 40 rounds if no flush has landed yet, since the test would otherwise have proved
    // nothing.
    for (int round = 0; round < 40 || newest == 0; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            KeyValueStore store(file);
            // The child never leaves this loop; it ends by the kill below. Numbering goes on from
            // what is on disk, so a later generation is always a higher number.
            for (int generation = newest + 1;; ++generation) {
                store.setInteger("generation", generation);
                for (int i = 0; i < kEntries; ++i) store.setString(std::to_string(i), valueOf(generation));
                store.flush();
            }
        }
        // The delay grows from 0 to about 27 milliseconds over the first 40 rounds, so the kills
        // fall at different points of opening and flushing.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const KeyValueStore store(file);
        // The kill may cost the flush under way, but not one that an earlier round has seen.
        ASSERT_GE(store.getInteger("generation"), newest);
        newest = store.getInteger("generation");
        for (int i = 0; i < kEntries; ++i) {
            // Until a first flush lands, newest is 0 and the missing entries fall back to
            // valueOf(0), so they match. After that, a missing entry gives the wrong text and
            // fails.
            ASSERT_TRUE(store.getString(std::to_string(i), valueOf(0)) == valueOf(newest))
                << "round " << round;
        }
    }
}

TEST_F(Store, EachUnreadableFileIsSetAsideUnderANameOfItsOwn) {
    save("gold", 1);
    const std::string sound = readFile(file.string()).value();
    const std::string damaged[] = {"not a database, but somebody's notes",
                                   sound.substr(0, sound.size() / 2 + 9)};
    for (const std::string& bytes : damaged) {
        folder.write("store.db", bytes);
        save("gold", 2);
        EXPECT_EQ(KeyValueStore(file).getInteger("gold"), 2);
    }
    EXPECT_EQ(readFile(file.string() + ".unreadable-1"), damaged[0]);
    EXPECT_EQ(readFile(file.string() + ".unreadable-2"), damaged[1]);
}

TEST_F(Store, SaysWhereEntriesThatCouldNotBeReadAreKept) {
    save("gold", 1);
    EXPECT_EQ(KeyValueStore(file).unreadableFile(), "");
    folder.write("store.db", "not a database");
    EXPECT_EQ(KeyValueStore(file).unreadableFile(), file.string() + ".unreadable-1");

    save("gold", 2);
    std::optional<Database> other(file);
    other->run("BEGIN EXCLUSIVE");
    EXPECT_EQ(KeyValueStore(file).unreadableFile(), file);  // A lock is no fault of the file's: it stays.
}

TEST_F(Store, AFileThatWasLockedAtTheStartIsNeverOverwritten) {
    save("gold", 5000);
    std::optional<Database> other(file);
    other->run("BEGIN EXCLUSIVE");
    KeyValueStore store(file);
    // The lock is gone before the flush, yet the flush must still fail: this store began without
    // seeing the 5000, and writing its 0 would destroy it.
    other.reset();

    store.setInteger("gold", 0);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(KeyValueStore(file).getInteger("gold"), 5000);
}

TEST_F(Store, AFlushToAFullDiskWarnsAndTheNextOneCatchesUp) {
    save("gold", 1);
    KeyValueStore store(file);
    store.setInteger("gold", 2);
    store.setString("bulk", std::string(100'000, 'x'));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // A limit on file size acts as the full disk: the 100,000 bytes of bulk cannot fit in 20,000.
    // The hard limit is left alone so that the soft one can be raised again.
    const rlimit full{.rlim_cur = 20'000, .rlim_max = limit.rlim_max};
    // By default this signal kills the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const tests::LogWatch log;
    setrlimit(RLIMIT_FSIZE, &full);
    const bool flushed = store.flush();
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(flushed);
    EXPECT_THAT(log.lines(), Contains(HasSubstr("Cannot save")));
    EXPECT_EQ(KeyValueStore(file).getInteger("gold"), 1);
    // Nothing is set again, so the failed flush must have left the changes pending.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(file).getInteger("gold"), 2);
}

TEST_F(Store, AReadOnlyFolderIsStillReadAndTheEntriesLiveOnInMemory) {
    save("gold", 1);
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms(0444));
    std::filesystem::permissions(folder.path(), perms(0555));
    // Permissions do not bind the superuser.
    const uid_t user = geteuid();
    constexpr uid_t kNobody = 65534;
    // Gives up only the effective user, so the real one still allows the return to root below.
    if (user == 0 && seteuid(kNobody) != 0) GTEST_SKIP() << "cannot give up the superuser's rights";

    KeyValueStore store(file);
    store.setInteger("gold", store.getInteger("gold") + 1);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getInteger("gold"), 2);

    ASSERT_EQ(seteuid(user), 0);
    // Restores write access, without which the folder's contents could not be deleted.
    std::filesystem::permissions(folder.path(), perms::owner_all);
}

}  // namespace
