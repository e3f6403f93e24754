/*
 * Runs SQL through SQLite and copies the results into plain values. Each run prepares one
 * statement, binds its parameters, steps through the rows and finalizes it, so no statement is
 * left to keep the connection from closing. Status codes go through check, which turns failures
 * into exceptions.
 */
#include "engine/io/Database.h"

#include <sqlite3.h>

namespace engine {
namespace {

constexpr int kLockWaitMilliseconds = 500;

int bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    // SQLite does not copy the text here; the parameters outlive the statement, which run
    // finalizes before it returns.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value readColumn(sqlite3_stmt* statement, int index) {
    if (sqlite3_column_type(statement, index) == SQLITE_INTEGER) return sqlite3_column_int(statement, index);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    // The length is asked for after the text, since reading the text may convert the value: 1.5
    // becomes "1.5", 3 bytes. A NULL column gives an empty string.
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // SQLite usually gives a handle even when opening fails, so it is owned first: check reads its
    // message, and it still gets closed.
    connection_.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, kLockWaitMilliseconds);
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> cleanUp(statement, sqlite3_finalize);
    int index = 0;
    for (const Value& parameter : parameters) check(bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(readColumn(statement, i));
    }
    check(status);
    return rows;
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    // A busy or full database leaves this false.
    const bool fileIsUnusable = status == SQLITE_NOTADB || status == SQLITE_CORRUPT ||
                                status == SQLITE_CANTOPEN || status == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection_.get()), fileIsUnusable);
}

}  // namespace engine
