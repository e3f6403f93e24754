/*
 * Turns the text of sources into rows, words, characters and numbers, and numbers and text back
 * into a form fit for output. readRows splits each line with splitWords and drops comments and
 * blank lines. A faulty number throws with the place that the caller passes in.
 */
#include "core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include "core/Files.h"

namespace builder {

std::vector<Row> readRows(const fs::path& file) {
    std::vector<Row> rows;
    std::istringstream lines(readFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted for blank and comment lines too, so places match the file.
        Row row{{file, ++number}, splitWords(line)};
        // splitWords gives no empty words, so word[0] is there.
        const auto comment = std::ranges::find(row.words, '#', [](const auto& word) { return word[0]; });
        row.words.erase(comment, row.words.end());
        if (!row.words.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character: C3 A9 stays one. A stray one at the
        // very start opens its own, as there is nothing to join.
        const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
        if (!continues) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

double parseNumber(std::string_view word, const Place& place) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // from_chars stops at the x of 12x without an error, and it accepts inf and nan.
    if (error != std::errc() || end != word.end() || !std::isfinite(value)) {
        throw SourceError(place, inQuotes(word) + " is not a number");
    }
    return value;
}

std::string formatNumber(double value) {
    char buffer[320];  // Room for the largest double.
    std::string text(buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, 5).ptr);
    // The decimal point is still there, so 10.00000 is cut to "10." and then to 10, not to 1.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    // A value such as -0.000001 rounds to -0.00000 and is cut to -0.
    return text == "-0" ? "0" : text;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

}  // namespace builder
