/*
 * Turns the profile's dates and integer maps into text and back. Both date readers move one
 * position through the text with readDateField(). parseDate() takes whatever follows the second
 * dash as the day, which suits dateToText(), while parseServerDate() wants a dash after the day
 * too.
 */
#include "logic/profile/ProfileText.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "utils/Prelude.h"
#include "utils/StringHelper.h"

namespace zorvanta {
namespace {

/// Reads the number before the next '-' and moves `start` past it. Without one, the field stays as it is and
/// `start` goes back to the beginning.
void readDateField(const std::string& text, size_t& start, int& field) {
    const size_t dash = text.find('-', start);
    if (dash == std::string::npos) {
        start = 0;
        return;
    }
    field = StringHelper::toInt(text.substr(start, dash - start));
    start = dash + 1;
}

bool isMapEntry(const rapidjson::Value& value) {
    const auto hasInt = [&](const char* name) { return value.HasMember(name) && value[name].IsInt(); };
    return value.IsObject() && hasInt("key") && hasInt("value");
}

}  // namespace

std::string dateToText(const ThreeInt& date) {
    return format("%d-%d-%d", date.year, date.month, date.day);
}

void parseDate(ThreeInt& date, const std::string& text) {
    size_t start = 0;
    readDateField(text, start, date.year);
    readDateField(text, start, date.month);
    // A text that ends with its second dash, such as "2015-3-", leaves nothing to read, so the day
    // keeps its value.
    if (start < text.size()) date.day = StringHelper::toInt(text.substr(start));
    logDebug("day = %s, day: %d-%d-%d", text.c_str(), date.year, date.month, date.day);
}

ThreeInt parseServerDate(const std::string& text) {
    ThreeInt date;
    size_t start = 0;
    // In "2014-10-25-12:30:00" the position goes 0, 5, 8, 11 and the time stays unread.
    for (int* field : {&date.year, &date.month, &date.day}) readDateField(text, start, *field);
    return date;
}

std::string mapToJson(const std::map<int, int>& map) {
    std::string entries;
    for (const auto& [key, value] : map) {
        if (!entries.empty()) entries += ',';
        entries += format(R"({"key":%d,"value":%d})", key, value);
    }
    return '[' + entries + ']';
}

bool parseMap(std::map<int, int>& map, const std::string& text) {
    rapidjson::Document document;
    // The iterative parser cannot be made to overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    if (document.HasParseError() || !document.IsArray()) return false;
    // All entries are checked before the first is written, so a bad one leaves the map untouched.
    // GetInt() below also relies on this check.
    if (!std::all_of(document.Begin(), document.End(), isMapEntry)) return false;
    // If a key comes twice, the later entry wins.
    for (const rapidjson::Value& entry : document.GetArray())
        map[entry["key"].GetInt()] = entry["value"].GetInt();
    return true;
}

}  // namespace zorvanta
