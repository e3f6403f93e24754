/*
 * Finds and reads resource files under settings that can be replaced from any thread. A read
 * copies the settings under the lock, tells the watcher, tries the search paths below the resource
 * root in order, loads the first match and decodes it. Because hooks run on the copy with no lock
 * held, they may call these functions themselves, and a read under way keeps the hooks it began
 * with.
 */
#include "engine/io/Files.h"

#include <fstream>
#include <mutex>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Settings {
    fs::path resourceRoot;
    // The empty entry stands for the resource root itself.
    std::vector<fs::path> searchPaths{fs::path()};
    DecodeHook decode;
    FileWatcher watcher;
    fs::path dataDirectory;
};

std::mutex settingsMutex;

/// A copy, so that no lock is held while a file is read.
Settings currentSettings() {
    const std::scoped_lock lock(settingsMutex);
    return immortal<Settings>();
}

std::optional<fs::path> locate(const Settings& settings, std::string_view path) {
    // Told before the search, so missing files and fileExists queries are reported too.
    if (settings.watcher) settings.watcher(path);
    for (const fs::path& folder : settings.searchPaths) {
        // Joining an absolute path replaces what comes before it, so such a path is tried as it
        // is.
        fs::path candidate = settings.resourceRoot / folder / path;
        std::error_code ignored;
        if (fs::is_regular_file(candidate, ignored)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> readBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    // Opened at the end, so the position is the size, or -1 if the file did not open.
    const std::streamoff size = stream.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!stream.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::nullopt_t fail(const char* reason, std::string_view path) {
    logError("%s: %s", reason, std::string(path).c_str());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> readFile(std::string_view path) {
    const Settings settings = currentSettings();
    const std::optional<fs::path> file = locate(settings, path);
    if (!file) return fail("Missing file", path);
    std::optional<std::string> bytes = readBytes(*file);
    if (!bytes) return fail("Unreadable file", path);
    if (bytes->empty() || !settings.decode) return bytes;
    std::optional<std::string> content = settings.decode(std::move(*bytes));
    if (!content) return fail("Damaged file", path);
    return content;
}

bool fileExists(std::string_view path) {
    return locate(currentSettings(), path).has_value();
}

void setResourceRoot(fs::path root) {
    const std::scoped_lock lock(settingsMutex);
    immortal<Settings>().resourceRoot = std::move(root);
}

fs::path resourceRoot() {
    return currentSettings().resourceRoot;
}

void prependSearchPath(fs::path folder) {
    const std::scoped_lock lock(settingsMutex);
    std::vector<fs::path>& paths = immortal<Settings>().searchPaths;
    // Adding a folder again moves it: with hd, sd and the empty path, adding sd gives sd, hd and
    // the empty path.
    std::erase(paths, folder);
    paths.insert(paths.begin(), std::move(folder));
}

void setDecodeHook(DecodeHook hook) {
    const std::scoped_lock lock(settingsMutex);
    immortal<Settings>().decode = std::move(hook);
}

void setFileWatcher(FileWatcher watcher) {
    const std::scoped_lock lock(settingsMutex);
    immortal<Settings>().watcher = std::move(watcher);
}

void setDataDirectory(fs::path folder) {
    // Whoever fails to write there says so.
    std::error_code ignored;
    // Done before taking the lock, so that slow disk work does not hold up readers.
    fs::create_directories(folder, ignored);
    const std::scoped_lock lock(settingsMutex);
    immortal<Settings>().dataDirectory = std::move(folder);
}

fs::path dataDirectory() {
    return currentSettings().dataDirectory;
}

}  // namespace engine
