#include "host/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "host/device/Device.h"
#include "host/server/LocalServer.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;

bool dropPrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// What the game keeps in the folder. SQLite keeps a database's journals beside it, under its name and a
/// suffix, and a store that could not be read is set aside under its name, a mark and a number.
bool isTheGames(std::string_view name) {
    for (const std::string_view journal : {"-journal", "-wal", "-shm"}) {
        if (name.ends_with(journal)) {
            name.remove_suffix(journal.size());
            break;
        }
    }
    if (name == kDeviceIdFile || name == LocalServer::kScoresFile) return true;
    if (!dropPrefix(name, engine::KeyValueStore::kFileName)) return false;
    return name.empty() || (dropPrefix(name, engine::KeyValueStore::kSetAsideMark) && !name.empty() &&
                            std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; }));
}

/// The profile, the scores and the device id all name the player, so nobody else on the machine may read
/// them. The folder may be one of the player's own, such as their documents, whose other files are not
/// ours to change, nor is the folder unless it is the game's own.
void makePrivate(const fs::path& folder, bool folderIsTheGames) {
    std::error_code ignored;
    if (folderIsTheGames) fs::permissions(folder, kOthers, fs::perm_options::remove, ignored);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        // A link may lead out of the folder, to what is not ours to change.
        if (entry.is_symlink(ignored) || !entry.is_regular_file(ignored)) continue;
        if (!isTheGames(entry.path().filename().native())) continue;
        fs::permissions(entry.path(), kOthers, fs::perm_options::remove, ignored);
    }
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder, bool isTheDefault) {
    if (folder.empty()) return;
    umask(S_IRWXG | S_IRWXO);
    std::error_code ignored;
    const bool isNew = fs::create_directories(folder, ignored);

    // The lock is on the folder itself, so a copy that is turned away leaves nothing behind, and it goes with
    // the process however that ends.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        if (cause == EWOULDBLOCK) {
            close(descriptor_);
            throw FolderInUse("the game is already running with the data folder " + folder.string());
        }
        engine::logWarning("Cannot make sure that no other copy of the game uses %s: %s", folder.c_str(),
                           std::strerror(cause));
    }
    makePrivate(folder, isNew || isTheDefault);
}

DataFolder::~DataFolder() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace host
