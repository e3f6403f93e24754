#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "utils/StringHelper.h"

namespace zorvanta {

/// What an attribute's text means unless its table says otherwise: a text, a whole number, whole milliseconds
/// for a field in seconds, or a list or pair of these cut at ':'.
template <class Value>
Value parseValue(std::string_view text) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return Value(text);
    } else if constexpr (std::is_same_v<Value, int> || std::is_enum_v<Value>) {
        return static_cast<Value>(StringHelper::toInt(text));
    } else if constexpr (std::is_same_v<Value, float>) {
        return static_cast<float>(StringHelper::toInt(text)) / 1000;
    } else {
        Value value{};
        StringHelper::split(value, text, ':');
        return value;
    }
}

/// Cuts a text at the separator and converts each part.
template <class Value>
std::vector<Value> parseEach(std::string_view text, char separator, Value (*parse)(std::string_view)) {
    std::vector<std::string> parts;
    StringHelper::split(parts, text, separator);
    std::vector<Value> values;
    values.reserve(parts.size());
    for (const std::string& part : parts) values.push_back(parse(part));
    return values;
}

/// One attribute of a table, and how it goes into the record.
template <class Record>
struct Attribute {
    template <class Value>
    Attribute(std::string_view name, Value Record::*field,
              Value (*parse)(std::string_view) = parseValue<Value>)
        : name(name), read([=](Record& record, std::string_view text) { record.*field = parse(text); }) {}
    /// For an attribute that fills several fields.
    Attribute(std::string_view name, void (*read)(Record&, std::string_view)) : name(name), read(read) {}

    std::string_view name;
    std::function<void(Record&, std::string_view)> read;
};

/// All that sets one kind of table apart from the others.
template <class RecordType, class KeyType>
struct Schema {
    using Record = RecordType;
    using Key = KeyType;

    Key (*keyOf)(const Record&);
    std::vector<Attribute<Record>> attributes;
};

template <class Record>
int byId(const Record& record) {
    return record.id;
}

}  // namespace zorvanta
