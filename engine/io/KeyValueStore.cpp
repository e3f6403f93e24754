/*
 * Keeps entries in a map and mirrors them in an SQLite file. Construction loads the file if it
 * exists; getters and setters then touch only the map, and `flush` writes the whole map when
 * something has changed. A file that fails to load is either moved away, which frees its name for
 * the next flush, or put off limits, which makes later writes fail instead of replacing its
 * contents.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Database.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// SQLite finds a rollback journal by the database's name plus this suffix.
constexpr const char* kJournalSuffix = "-journal";

std::vector<Database::Row> readEntries(const fs::path& file) {
    Database database(file);
    // A process that died during its first flush leaves a sound file with nothing in it.
    if (database.run("SELECT name FROM sqlite_schema").empty()) return {};
    if (database.run("PRAGMA quick_check") != std::vector<Database::Row>{{"ok"}}) {
        throw DatabaseError("the file is damaged", true);
    }
    // `load` takes the key out as a string, and `std::get` would throw on any other type.
    return database.run("SELECT CAST(key AS TEXT), value FROM entries");
}

/// Moves a file to the first name of its kind that is free, and returns that name; empty if it stayed.
fs::path setAside(const fs::path& file) {
    std::error_code error;
    std::string target;
    int number = 0;
    do {
        // The first try is "store.db.unreadable-1", then "-2" and so on, so earlier files are
        // kept.
        target = format("%s%s%d", file.c_str(), KeyValueStore::kSetAsideMark, ++number);
    } while (fs::exists(target, error));

    fs::rename(file, target, error);
    if (error) return {};
    // The journal must follow under the matching name, or SQLite could no longer pair it with its
    // database. Often there is none, so failure here is ignored.
    fs::rename(file.string() + kJournalSuffix, target + kJournalSuffix, error);
    logWarning("It has been set aside as %s", target.c_str());
    return target;
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
    return immortal<KeyValueStore>();
}

fs::path KeyValueStore::defaultFile() {
    const fs::path folder = dataDirectory();
    return folder.empty() ? folder : folder / kFileName;
}

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) {
    std::error_code ignored;
    if (fs::exists(file_, ignored)) load();
}

void KeyValueStore::load() {
    try {
        // Writing to the map directly, not through `set`, leaves `changed_` false, so loading
        // alone causes no flush.
        for (Database::Row& row : readEntries(file_)) {
            entries_[std::get<std::string>(row[0])] = std::move(row[1]);
        }
    } catch (const DatabaseError& error) {
        logWarning("Cannot read %s: %s", file_.c_str(), error.what());
        // Only an unusable file is moved. After any other error, or a failed move, the path is
        // still empty here, and the file stays where it is, off limits.
        if (error.fileIsUnusable) unreadableFile_ = setAside(file_);
        fileOffLimits_ = unreadableFile_.empty();
        if (fileOffLimits_) unreadableFile_ = file_;
    }
}

template <class T>
T KeyValueStore::get(const std::string& key, const T& fallback) const {
    const auto entry = entries_.find(key);
    const T* value = entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

int KeyValueStore::getInteger(const std::string& key, int fallback) const {
    return get(key, fallback);
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    // Booleans are stored as the integers 0 and 1, so they can also be read with `getInteger`.
    return get<int>(key, fallback) != 0;
}

void KeyValueStore::set(const std::string& key, Value value) {
    // A new entry starts as the integer 0. Without `isNew`, setting a new key to 0 would look like
    // no change and never be saved.
    const auto [entry, isNew] = entries_.try_emplace(key);
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = std::move(value);
}

void KeyValueStore::setString(const std::string& key, std::string value) {
    set(key, std::move(value));
}

void KeyValueStore::setInteger(const std::string& key, int value) {
    set(key, value);
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    set(key, value ? 1 : 0);
}

bool KeyValueStore::flush() {
    if (!changed_ || file_.empty()) return true;
    try {
        write();
    } catch (const DatabaseError& error) {
        logWarning("Cannot save to %s: %s", file_.c_str(), error.what());
        return false;
    }
    // Cleared only after a successful write, so that a failed one is tried again.
    changed_ = false;
    return true;
}

void KeyValueStore::write() const {
    if (fileOffLimits_) throw DatabaseError("it holds entries that could not be read", true);
    Database database(file_);
    database.run("BEGIN IMMEDIATE");
    // The value column has no declared type, so SQLite keeps integers and texts as they are and
    // each comes back as the type that was set.
    database.run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    for (const auto& [key, value] : entries_)
        database.run("REPLACE INTO entries VALUES (?, ?)", {key, value});
    database.run("COMMIT");
}

}  // namespace engine
