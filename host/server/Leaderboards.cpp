/*
 * Stores names and best scores in a database and leaves comparing and ranking to SQL. Ranks are
 * not stored: the standings view works them out from the scores whenever page() or entryOf() asks.
 * Each public operation is a single statement sent through run(), so the lock held there is enough
 * to keep it whole.
 */
#include "host/server/Leaderboards.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace host {
namespace {

using engine::Database;

// Ranks are counted per board: scores of 900, 700 and 700 get 1, 2 and 3, the lower serial going
// first. IF NOT EXISTS lets an existing file pass through unchanged.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players (device TEXT PRIMARY KEY, name TEXT NOT NULL)",
    // A better score replaces its row, so the serial tells who reached a score first.
    R"(CREATE TABLE IF NOT EXISTS scores (
           serial INTEGER PRIMARY KEY AUTOINCREMENT, board INTEGER NOT NULL, device TEXT NOT NULL,
           score INTEGER NOT NULL, UNIQUE (board, device)))",
    R"(CREATE VIEW IF NOT EXISTS standings AS
           SELECT board, device, score,
                  row_number() OVER (PARTITION BY board ORDER BY score DESC, serial) AS rank
           FROM scores)",
};

Database withSchema(Database database) {
    database.run("BEGIN");
    for (const char* statement : kSchema) database.run(statement);
    database.run("COMMIT");
    return database;
}

Database open(const std::filesystem::path& file) {
    try {
        // The schema is applied inside the try, so a file that opens but cannot be used also leads
        // to the fallback.
        return withSchema(Database(file));
    } catch (const engine::DatabaseError& error) {
        engine::logWarning("Scores will not be kept: cannot use %s: %s", file.c_str(), error.what());
        return withSchema(Database(std::filesystem::path()));
    }
}

Leaderboards::Entry toEntry(const Database::Row& row) {
    // Each query that ends here must select rank, name and score in this order and with these
    // types.
    return {std::get<int>(row[0]), std::get<std::string>(row[1]), std::get<int>(row[2])};
}

}  // namespace

Leaderboards::Leaderboards(const std::filesystem::path& file) : database_(open(file)) {}

void Leaderboards::setName(const std::string& device, const std::string& name) {
    run("REPLACE INTO players VALUES (?, ?)", {device, name});
}

void Leaderboards::submit(int board, const std::string& device, int score) {
    // With a best of 500, a 400 or another 500 selects no row and changes nothing, while 700
    // replaces the row under a new serial. UNIQUE (board, device) is what makes REPLACE remove the
    // old one.
    run(R"(REPLACE INTO scores (board, device, score) SELECT ?1, ?2, ?3
           WHERE ?3 > ifnull((SELECT score FROM scores WHERE board = ?1 AND device = ?2), 0))",
        {board, device, score});
}

std::vector<Leaderboards::Entry> Leaderboards::page(int board, int first, int count) {
    // The left join keeps players without a name. The parameters follow the SQL, count before
    // first: first 20 and count 10 give ranks 21 to 30.
    const auto rows = run(R"(SELECT rank, name, score FROM standings LEFT JOIN players USING (device)
                             WHERE board = ? ORDER BY rank LIMIT ? OFFSET ?)",
                          {board, count, first});
    std::vector<Entry> entries(rows.size());
    std::ranges::transform(rows, entries.begin(), toEntry);
    return entries;
}

Leaderboards::Entry Leaderboards::entryOf(int board, const std::string& device) {
    // The inner SELECT always yields one row, and left joins keep it even when nothing matches, so
    // at(0) has a row to read.
    const auto rows =
        run(R"(SELECT ifnull(rank, 0), name, ifnull(score, 0) FROM (SELECT ? AS board, ? AS device)
                             LEFT JOIN standings USING (board, device) LEFT JOIN players USING (device))",
            {board, device});
    return toEntry(rows.at(0));
}

std::vector<Database::Row> Leaderboards::run(const char* sql,
                                             std::initializer_list<Database::Value> parameters) {
    const std::scoped_lock lock(mutex_);
    return database_.run(sql, parameters);
}

}  // namespace host
