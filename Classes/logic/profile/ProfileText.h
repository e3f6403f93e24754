#pragma once

#include <map>
#include <string>

#include "utils/ThreeInt.h"

// The texts in which the profile saves its dates and maps, and in which the server tells the date.

namespace zorvanta {

/// Such as "2015-3-7".
std::string dateToText(const ThreeInt& date);
/// A year or a month whose closing '-' is missing keeps its value, and the reading starts again at the
/// beginning of the text: "2015-3" sets the year to 2015, leaves the month and sets the day to 2015 too.
void parseDate(ThreeInt& date, const std::string& text);
/// Such as "2014-10-25-12:30:00". A field without its closing '-' is 0.
ThreeInt parseServerDate(const std::string& text);

/// Such as [{"key":1,"value":3}].
std::string mapToJson(const std::map<int, int>& map);
/// Adds the text's entries to the map. Any other JSON, or none, changes nothing and returns false.
[[nodiscard]] bool parseMap(std::map<int, int>& map, const std::string& text);

}  // namespace zorvanta
