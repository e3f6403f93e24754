#include "host/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;

/// The profile, the scores and the device id all name the player, so nobody else on the machine may read
/// them, nor the folder's listing.
void makePrivate(const fs::path& folder) {
    std::error_code ignored;
    fs::permissions(folder, kOthers, fs::perm_options::remove, ignored);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        // A link may lead out of the folder, to what is not ours to change.
        if (entry.is_symlink(ignored)) continue;
        fs::permissions(entry.path(), kOthers, fs::perm_options::remove, ignored);
    }
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder) {
    if (folder.empty()) return;
    umask(S_IRWXG | S_IRWXO);
    std::error_code ignored;
    fs::create_directories(folder, ignored);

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
    makePrivate(folder);
}

DataFolder::~DataFolder() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace host
