#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/SourceError.h"

namespace builder {

/// A line of a table, split at its spaces.
struct Row {
    Place place;
    std::vector<std::string> words;
};

/// The lines of a file that say something; `#` at the start of a word begins a comment.
std::vector<Row> readRows(const std::filesystem::path& file);

std::vector<std::string> splitWords(std::string_view text);

/// Splits UTF-8 text into its characters.
std::vector<std::string> splitCharacters(std::string_view text);

/// Throws unless the whole word is a finite number.
double parseNumber(std::string_view word, const Place& place);

/// At most five decimals, and no exponent or trailing zeros.
std::string formatNumber(double value);

std::string escapeXml(std::string_view text);

inline std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace builder
