#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

struct DatabaseError : std::runtime_error {
    DatabaseError(const char* message, bool fileIsUnusable)
        : std::runtime_error(message), fileIsUnusable(fileIsUnusable) {}

    /// The fault lies with the file itself, and not with the moment (a lock, a full disk).
    bool fileIsUnusable;
};

/// A connection to an SQLite database. Whatever fails throws a DatabaseError, and closing rolls back a
/// transaction that is still open.
class Database {
public:
    using Value = std::variant<int, std::string>;
    using Row = std::vector<Value>;

    /// Makes the file if it is missing. An empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with the values bound to its parameters, and returns the rows that it yields.
    /// What is not an integer reads as text.
    std::vector<Row> run(const char* sql, std::initializer_list<Value> parameters = {});

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
