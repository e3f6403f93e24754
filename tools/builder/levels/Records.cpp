/*
 * Builds the attribute text of records and numbers them for a table. A record's text is also its
 * identity, so two records share an id only if the same attributes were set in the same order.
 */
#include "levels/Records.h"

#include <cmath>

#include "core/Text.h"

namespace builder {

Record& Record::set(std::string_view name, std::string_view value) {
    attributes_ += ' ' + std::string(name) + '=' + inQuotes(escapeXml(value));
    return *this;
}

std::string Record::whole(double value) {
    return std::to_string(std::lround(value));
}

std::string Record::join(const std::vector<std::string>& parts, char separator) {
    if (parts.empty()) return "0";
    std::string text = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) text += separator + parts[i];
    return text;
}

std::string Record::join(const std::vector<double>& numbers, char separator) {
    std::vector<std::string> parts;
    parts.reserve(numbers.size());
    for (const double number : numbers) parts.push_back(whole(number));
    return join(parts, separator);
}

int Records::idOf(const Record& record) {
    // The new id is computed before the insertion, so the first record gets 1000 and the next
    // 1001. A repeated record leaves the map unchanged and uses up no id.
    const auto [entry, isNew] = ids_.emplace(record.attributes(), kFirstId + static_cast<int>(ids_.size()));
    if (isNew)
        xml_ += '<' + element_ + Record().set("id", entry->second).attributes() + entry->first + "/>\n";
    return entry->second;
}

}  // namespace builder
