#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "utils/PairInt.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// The list syntax of the data tables. Empty tokens before a separator count (as 0, where numbers are read);
/// a trailing separator adds nothing.
class StringHelper {
public:
    /// The number that the text begins with, after any white space: 0 if there is none, and the nearest int
    /// if it is too large.
    static int toInt(std::string_view text);

    // Lists are appended to.

    static void split(std::vector<std::string>& target, std::string_view text, char separator);
    static void split(std::vector<int>& target, std::string_view text, char separator);
    /// Reads whole milliseconds and stores seconds.
    static void split(std::vector<float>& target, std::string_view text, char separator);

    // Pairs of whole numbers. What stands before the last separator sets the first part and what follows it
    // the second; a part that is left out keeps its value.

    static void split(PairInt& target, std::string_view text, char separator);
    static void split(Vec2& target, std::string_view text, char separator);
    static void split(Size& target, std::string_view text, char separator);

    /// The place to convert the encoding of the tutorial's texts; they are UTF-8 already.
    static std::string G2U(std::string text) { return text; }
};

}  // namespace zorvanta
