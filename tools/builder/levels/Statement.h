#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Text.h"

namespace builder {

/// A line of a level source: plain words, and settings written `key=value`.
class Statement {
public:
    explicit Statement(const Row& row) : place_(row.place) { append(row); }

    /// Takes in a line that continues this one.
    void append(const Row& row);
    /// Removes and returns the first plain word; `what` names it if there is none.
    std::string takeWord(std::string_view what);
    /// Adds what `base` says, where this statement says nothing else.
    void inherit(const Statement& base);

    /// Throws unless every setting and plain word is among `known`, which are separated by spaces. One that
    /// ends in `*` stands for all that begin that way.
    void allow(std::string_view known) const;

    const Place& place() const { return place_; }
    const std::vector<std::string>& words() const { return words_; }
    const std::map<std::string, std::string>& settings() const { return settings_; }

    /// Whether there is such a setting or plain word.
    bool has(const std::string& key) const;
    /// These throw if the setting is missing and there is no fallback.
    const std::string& text(const std::string& key) const;
    double number(const std::string& key, std::optional<double> fallback = {}) const;
    /// The parts of a setting between its commas; none if it is missing.
    std::vector<std::string> list(const std::string& key) const;
    std::vector<double> numbers(const std::string& key, double fallback) const;

    [[noreturn]] void fail(const std::string& reason) const { throw SourceError(place_, reason); }

private:
    Place place_;
    std::vector<std::string> words_;
    std::map<std::string, std::string> settings_;
};

/// A line that begins with a setting continues the one before.
std::vector<Statement> readStatements(const std::filesystem::path& file);

std::vector<std::string> splitAt(char separator, const std::string& text);

}  // namespace builder
