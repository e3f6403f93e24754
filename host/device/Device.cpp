/*
 * Gives the game its version and a folder its lasting id: a stored id of the right length is
 * reused, and anything else is replaced by a new random one.
 */
#include "host/device/Device.h"

#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "platform/AndroidInterface.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr int kVersionCode = 1;
constexpr std::size_t kIdLength = 32;

std::string randomId() {
    std::random_device source;
    // Four draws, each padded to 8 hex digits, give exactly the 32 characters that deviceId checks
    // for.
    std::string id;
    while (id.size() < kIdLength) id += engine::format("%08x", source());
    return id;
}

/// The id is the player's only proof to the server, so others on the machine may not read it.
bool keep(const std::string& id, const fs::path& file) {
    std::ofstream stream(file);
    std::error_code ignored;
    // Done while the file is still empty, so the id is written after the change of mode.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
    // std::endl flushes, so a failed write shows in the result.
    return static_cast<bool>(stream << id << std::endl);
}

}  // namespace

void reportVersion() {
    zorvanta::AndroidInterface::getInstance()->setVersionInfo(kVersionCode, ZORVANTA_VERSION);
}

std::string deviceId(const fs::path& folder) {
    if (folder.empty()) return randomId();
    const fs::path file = folder / kDeviceIdFile;
    std::string id;
    if (std::ifstream(file) >> id && id.size() == kIdLength) return id;
    id = randomId();
    if (!keep(id, file)) engine::logWarning("Cannot keep the device id in %s", file.c_str());
    return id;
}

}  // namespace host
