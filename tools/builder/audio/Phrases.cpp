/*
 * Stores named phrases as raw text and writes them out wherever they are played. Names inside a
 * body are looked up only on expansion, so a phrase may mention one that is defined later,
 * provided that it is known by the time it is played. Expansion calls itself on each body after
 * the arguments are put in.
 */
#include "audio/Phrases.h"

#include <regex>

#include "core/Text.h"

namespace builder {
namespace {

constexpr int kDeepestNesting = 16;

std::string withArguments(std::string body, const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string mark = '$' + std::to_string(i + 1);
        // The search goes on behind the inserted argument; one that contains its own mark would
        // otherwise be replaced forever.
        for (std::size_t at = body.find(mark); at != body.npos;
             at = body.find(mark, at + arguments[i].size())) {
            body.replace(at, mark.size(), arguments[i]);
        }
    }
    return body;
}

/// The body once for each "(…)" in `lists`, or just once if there is none.
std::string applied(const std::string& body, std::string_view lists) {
    // The body "$1 z" with the lists "(A)(F)" becomes "A z F z ".
    std::string notes = lists.empty() ? body + ' ' : "";
    while (!lists.empty()) {
        const std::size_t close = lists.find(')');
        notes += withArguments(body, splitWords(lists.substr(1, close - 1))) + ' ';
        lists.remove_prefix(close + 1);
    }
    return notes;
}

}  // namespace

bool Phrases::define(const std::string& line) {
    static const std::regex kDefinition(R"(\$(\w+) +(\+?)= (.*))");
    std::smatch match;
    if (!line.starts_with('$') || !std::regex_match(line, match, kDefinition)) return false;
    std::string& body = bodies_[match[1]];
    // Lengthening an unknown phrase starts from an empty body.
    body = match[2].length() > 0 ? body + ' ' + match.str(3) : match.str(3);
    return true;
}

std::string Phrases::expand(std::string_view text, const Place& place, int depth) const {
    static const std::regex kUse(R"(\$(\w+)((?:\([^)]*\))*)(?:\*(\d{1,2}))?)");
    // The depth limit is what ends a phrase that leads back to itself.
    if (depth > kDeepestNesting) throw SourceError(place, "a phrase plays itself");
    std::string notes;
    for (std::cmatch use;
         text.find('$') != text.npos && std::regex_search(text.begin(), text.end(), use, kUse);) {
        const auto body = bodies_.find(use[1]);
        // A mark such as $2 for which no argument was given is still in the body and ends up here
        // as well.
        if (body == bodies_.end()) throw SourceError(place, "there is no phrase or argument $" + use.str(1));
        const std::string once = expand(applied(body->second, use.str(2)), place, depth + 1);
        notes += use.prefix();
        for (int count = use[3].matched ? std::stoi(use[3]) : 1; count > 0; --count) notes += once;
        // Only the rest of the text is searched further, as the notes just added are already
        // expanded.
        text = {use[0].second, text.end()};
    }
    return notes += text;
}

}  // namespace builder
