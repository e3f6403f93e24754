/*
 * Parses the separated lists and pairs of the data tables. Each split() walks its text through
 * forEachToken() and turns numeric tokens into ints with toInt(), so text that is no number
 * becomes 0 instead of an error.
 */
#include "utils/StringHelper.h"

#include <cstdlib>

#include "utils/Saturating.h"

namespace zorvanta {
namespace {

// Calls visit for each token in order. "a,,b," gives "a", an empty token and "b"; the loop ends
// once nothing follows a separator, so empty text gives no token.
template <class Visit>
void forEachToken(std::string_view text, char separator, Visit visit) {
    while (!text.empty()) {
        const size_t end = text.find(separator);
        visit(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// Cuts after the last separator. "3,7" sets 3 and 7; "7" alone sets only the second part, and "7,"
// only the first. ",7" sets the first to 0, because an empty token stands before the separator.
// With several tokens before the cut the last one wins: "1,2,3" gives 2 and 3.
template <class Number>
void splitPair(Number& first, Number& second, std::string_view text, char separator) {
    const size_t last = text.rfind(separator);
    const size_t rest = last == std::string_view::npos ? 0 : last + 1;
    const auto into = [](Number& part) {
        return [&part](std::string_view token) { part = static_cast<Number>(StringHelper::toInt(token)); };
    };
    forEachToken(text.substr(0, rest), separator, into(first));
    forEachToken(text.substr(rest), separator, into(second));
}

}  // namespace

int StringHelper::toInt(std::string_view text) {
    // The copy supplies the terminating zero that strtoll needs and a string_view may lack. Values
    // beyond long long are clamped by strtoll, and the rest of the way to int by saturated().
    return saturated(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

void StringHelper::split(std::vector<std::string>& target, std::string_view text, char separator) {
    forEachToken(text, separator, [&](std::string_view token) { target.emplace_back(token); });
}

void StringHelper::split(std::vector<int>& target, std::string_view text, char separator) {
    forEachToken(text, separator, [&](std::string_view token) { target.push_back(toInt(token)); });
}

void StringHelper::split(std::vector<float>& target, std::string_view text, char separator) {
    // "1500" becomes 1.5.
    forEachToken(text, separator, [&](std::string_view token) { target.push_back(toInt(token) / 1000.0f); });
}

void StringHelper::split(PairInt& target, std::string_view text, char separator) {
    splitPair(target.first, target.second, text, separator);
}

void StringHelper::split(Vec2& target, std::string_view text, char separator) {
    splitPair(target.x, target.y, text, separator);
}

void StringHelper::split(Size& target, std::string_view text, char separator) {
    splitPair(target.width, target.height, text, separator);
}

}  // namespace zorvanta
