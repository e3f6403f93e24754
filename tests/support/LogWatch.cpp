/*
 * Takes the engine's log lines and either keeps them for a watch or turns errors into test
 * failures. The sink and the watch share one record under a mutex, since lines may arrive from
 * other threads. Building a watch empties the record and switches collecting on; destroying it
 * hands errors back to the running test.
 */
#include "tests/support/LogWatch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"

namespace tests {
namespace {

struct Record {
    std::mutex mutex;
    bool watched = false;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
} record;

void receive(engine::LogLevel level, const char* line) {
    // The environment is read once, when the first line arrives, so a later change has no effect.
    static const bool verbose = std::getenv("ZORVANTA_VERBOSE") != nullptr;
    if (verbose || level == engine::LogLevel::Fatal) std::fprintf(stderr, "%s\n", line);

    const std::scoped_lock lock(record.mutex);
    const bool isError = level >= engine::LogLevel::Error;
    if (record.watched) {
        record.lines.emplace_back(line);
        if (isError) record.errors.emplace_back(line);
    } else if (level == engine::LogLevel::Error) {
        ADD_FAILURE() << "Logged error: " << line;
    }
}

}  // namespace

void failOnLoggedErrors() {
    engine::setLogSink(receive);
}

LogWatch::LogWatch() {
    const std::scoped_lock lock(record.mutex);
    record.watched = true;
    record.errors.clear();
    record.lines.clear();
}

LogWatch::~LogWatch() {
    const std::scoped_lock lock(record.mutex);
    record.watched = false;
}

// Returns a copy made under the lock, so the caller can go through it while more lines arrive.
std::vector<std::string> LogWatch::errors() const {
    const std::scoped_lock lock(record.mutex);
    return record.errors;
}

std::vector<std::string> LogWatch::lines() const {
    const std::scoped_lock lock(record.mutex);
    return record.lines;
}

}  // namespace tests
