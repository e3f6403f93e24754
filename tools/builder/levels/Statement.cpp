/*
 * Splits source rows into plain words and settings, and gives typed access to them. Rows are
 * gathered into statements first. Readers then take words from the front, merge in a base, check
 * the names and parse the values, and a failure carries the place where the statement began.
 */
#include "levels/Statement.h"

#include <algorithm>
#include <sstream>

namespace builder {

void Statement::append(const Row& row) {
    for (const std::string& word : row.words) {
        // Only the first sign splits the word, so `a=b=c` sets `a` to `b=c`.
        const std::size_t sign = word.find('=');
        if (sign == word.npos) {
            words_.push_back(word);
        } else if (!settings_.emplace(word.substr(0, sign), word.substr(sign + 1)).second) {
            fail(inQuotes(word.substr(0, sign)) + " is set twice");
        }
    }
}

std::string Statement::takeWord(std::string_view what) {
    if (words_.empty()) fail(std::string(what) + " is missing");
    std::string word = std::move(words_.front());
    words_.erase(words_.begin());
    return word;
}

void Statement::inherit(const Statement& base) {
    // Inserting into the map leaves existing keys alone, so this statement's settings win over the
    // base's. Plain words are simply appended, after its own and with repeats kept.
    words_.insert(words_.end(), base.words_.begin(), base.words_.end());
    settings_.insert(base.settings_.begin(), base.settings_.end());
}

void Statement::allow(std::string_view known) const {
    const std::vector<std::string> names = splitWords(known);
    const auto check = [&](const std::string& key) {
        const auto matches = [&](std::string_view name) {
            // With `gun*` among the names, `gun` and `gun2` both pass; without the star only an
            // exact match does.
            return name.ends_with('*') ? key.starts_with(name.substr(0, name.size() - 1)) : key == name;
        };
        if (std::ranges::none_of(names, matches)) fail(inQuotes(key) + " means nothing here");
    };
    std::ranges::for_each(words_, check);
    for (const auto& [key, value] : settings_) check(key);
}

bool Statement::has(const std::string& key) const {
    return settings_.contains(key) || std::ranges::count(words_, key) > 0;
}

const std::string& Statement::text(const std::string& key) const {
    const auto found = settings_.find(key);
    if (found == settings_.end()) fail(inQuotes(key) + " needs a value");
    return found->second;
}

double Statement::number(const std::string& key, std::optional<double> fallback) const {
    // The fallback serves only when the key is absent altogether. A bare word `speed` counts as
    // present, so text() fails for want of a value instead of quietly using the fallback.
    return fallback && !has(key) ? *fallback : parseNumber(text(key), place_);
}

std::vector<std::string> Statement::list(const std::string& key) const {
    return has(key) ? splitAt(',', text(key)) : std::vector<std::string>();
}

std::vector<double> Statement::numbers(const std::string& key, double fallback) const {
    std::vector<double> values;
    for (const std::string& part : list(key)) values.push_back(parseNumber(part, place_));
    if (values.empty()) values.push_back(fallback);
    return values;
}

std::vector<Statement> readStatements(const std::filesystem::path& file) {
    std::vector<Statement> statements;
    for (const Row& row : readRows(file)) {
        // A setting at the very start of the file has nothing to continue, so it opens a statement
        // of its own.
        if (row.words.front().find('=') != std::string::npos && !statements.empty()) {
            statements.back().append(row);
        } else {
            statements.emplace_back(row);
        }
    }
    return statements;
}

// Empty parts in the middle are kept, but a separator at the end adds none: `1,,2` gives three
// parts and `1,2,` two. Empty text gives no parts, which makes numbers() use its fallback.
std::vector<std::string> splitAt(char separator, const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

}  // namespace builder
