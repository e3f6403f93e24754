/*
 * Counts file look-ups by path in one record that the engine's watcher fills and the watch reads.
 */
#include "tests/support/ReadWatch.h"

#include <map>
#include <mutex>

#include "engine/io/Files.h"

namespace tests {
namespace {

struct Record {
    std::mutex mutex;
    std::map<std::string, int> looks;
} record;

}  // namespace

ReadWatch::ReadWatch() {
    const std::scoped_lock lock(record.mutex);
    record.looks.clear();
    engine::setFileWatcher([](std::string_view path) {
        // This runs on whichever thread asks for the file, hence the lock.
        const std::scoped_lock lock(record.mutex);
        ++record.looks[std::string(path)];
    });
}

ReadWatch::~ReadWatch() {
    engine::setFileWatcher(nullptr);
}

int ReadWatch::timesLookedFor(const std::string& path) const {
    const std::scoped_lock lock(record.mutex);
    // find() adds no entry for a path that was not asked for; such a path counts as 0.
    const auto found = record.looks.find(path);
    return found == record.looks.end() ? 0 : found->second;
}

}  // namespace tests
