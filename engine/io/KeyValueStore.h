#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// Typed entries that outlive the process. They are read and set in memory; `flush` writes them as one
/// transaction, so whenever the process dies the file holds the last flush whole.
///
/// A file that cannot be read is set aside under another name. Where nothing can be written, the store
/// warns and carries on in memory. Main thread only.
class KeyValueStore {
public:
    /// The file's name in the data directory.
    static constexpr const char* kFileName = "store.db";
    /// Between the file's name and a number in the name of a file that was set aside.
    static constexpr const char* kSetAsideMark = ".unreadable-";

    /// The application's store, opened in the data directory on first use.
    static KeyValueStore& instance();
    /// Where `instance` keeps its entries; empty while there is no data directory.
    static std::filesystem::path defaultFile();

    /// An empty path makes a store that lives in memory.
    explicit KeyValueStore(std::filesystem::path file = defaultFile());

    /// An entry that is absent, or of another type, reads as the fallback.
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInteger(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::size_t size() const { return entries_.size(); }
    /// Where the entries that could not be read are kept: the name under which the file was set aside, or the
    /// file itself if it could not be moved. Empty when everything was read.
    const std::filesystem::path& unreadableFile() const { return unreadableFile_; }
    /// Where the entries are written; empty for a store in memory.
    const std::filesystem::path& file() const { return file_; }

    void setString(const std::string& key, std::string value);
    void setInteger(const std::string& key, int value);
    void setBool(const std::string& key, bool value);

    /// False, with a warning, when the entries could not be written; the next flush tries them again.
    bool flush();

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    T get(const std::string& key, const T& fallback) const;
    void set(const std::string& key, Value value);
    void load();
    void write() const;

    std::filesystem::path file_;
    std::filesystem::path unreadableFile_;
    std::map<std::string, Value> entries_;
    bool changed_ = false;
    /// The file could be neither read nor moved, so it must not be written over.
    bool fileOffLimits_ = false;
};

}  // namespace engine
