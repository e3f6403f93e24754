#include "data/loaders/RepeatedAttributes.h"

#include <algorithm>
#include <vector>

namespace zorvanta {
namespace {

constexpr size_t kNone = std::string_view::npos;

/// Where an attribute stands in the text, the white space before it included.
struct Written {
    size_t begin;
    size_t end;
    std::string_view name;
};

bool isSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

/// Reads one start tag, from just after its name. Returns where the tag ends, or kNone when it is not well
/// formed, and adds the attributes that come again later in it to `dropped`.
size_t readStartTag(std::string_view xml, size_t at, std::vector<Written>& dropped) {
    const auto skipSpace = [&] {
        while (at < xml.size() && isSpace(xml[at])) ++at;
    };
    std::vector<Written> attributes;
    for (;;) {
        const size_t begin = at;
        skipSpace();
        if (at >= xml.size()) return kNone;
        if (xml[at] == '>') return at + 1;
        if (xml.substr(at).starts_with("/>")) break;
        if (at == begin) return kNone;

        const size_t nameBegin = at;
        while (at < xml.size() && !isSpace(xml[at]) && xml[at] != '=' && xml[at] != '>' && xml[at] != '/')
            ++at;
        const std::string_view name = xml.substr(nameBegin, at - nameBegin);
        skipSpace();
        if (name.empty() || at >= xml.size() || xml[at] != '=') return kNone;
        ++at;
        skipSpace();
        if (at >= xml.size() || (xml[at] != '"' && xml[at] != '\'')) return kNone;
        const size_t quote = xml.find(xml[at], at + 1);
        if (quote == kNone) return kNone;
        at = quote + 1;

        for (Written& earlier : attributes) {
            if (earlier.name == name && earlier.end != kNone) {
                dropped.push_back(earlier);
                earlier.end = kNone;
            }
        }
        attributes.push_back({begin, at, name});
    }
    return at + 2;
}

/// Where the text after `at` next holds `close`, just past it.
size_t past(std::string_view xml, size_t at, std::string_view close) {
    const size_t found = xml.find(close, at);
    return found == kNone ? kNone : found + close.size();
}

}  // namespace

std::string keepLastOfRepeatedAttributes(std::string_view xml) {
    std::vector<Written> dropped;
    for (size_t at = xml.find('<'); at != kNone; at = xml.find('<', at)) {
        const std::string_view rest = xml.substr(at);
        if (rest.starts_with("<!--")) {
            at = past(xml, at, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = past(xml, at, "]]>");
        } else if (rest.starts_with("<?")) {
            at = past(xml, at, "?>");
        } else if (rest.starts_with("<!") || rest.starts_with("</")) {
            at = past(xml, at, ">");
        } else {
            ++at;
            while (at < xml.size() && !isSpace(xml[at]) && xml[at] != '>' && xml[at] != '/') ++at;
            at = readStartTag(xml, at, dropped);
        }
        // The reader says what is wrong.
        if (at == kNone) break;
    }
    if (dropped.empty()) return std::string(xml);

    std::ranges::sort(dropped, {}, &Written::begin);
    std::string kept;
    size_t from = 0;
    for (const Written& attribute : dropped) {
        kept.append(xml.substr(from, attribute.begin - from));
        from = attribute.end;
    }
    return kept.append(xml.substr(from));
}

}  // namespace zorvanta
