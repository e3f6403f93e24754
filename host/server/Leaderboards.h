#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/Database.h"

namespace host {

/// Each device's name, and its best score on each board. Thread-safe; a failure throws a DatabaseError.
class Leaderboards {
public:
    struct Entry {
        int rank = 0;
        std::string name;
        int score = 0;
    };

    /// With an empty path, or after a warning about a file that cannot be used, they live in memory.
    explicit Leaderboards(const std::filesystem::path& file);

    void setName(const std::string& device, const std::string& name);
    /// Keeps the score if it beats the device's best. A score of 0 puts nobody on a board.
    void submit(int board, const std::string& device, int score);

    /// No rank is shared: of two equal scores the earlier one leads.
    std::vector<Entry> page(int board, int first, int count);
    /// Rank 0 for a device that is not on the board; an empty name for one that has none.
    Entry entryOf(int board, const std::string& device);

private:
    std::vector<engine::Database::Row> run(const char* sql,
                                           std::initializer_list<engine::Database::Value> parameters);

    std::mutex mutex_;
    engine::Database database_;
};

}  // namespace host
