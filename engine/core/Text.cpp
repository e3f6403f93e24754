/*
 * Formats in two passes, one to measure and one to write.
 */
#include "engine/core/Text.h"

#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

[[gnu::nonnull(1)]] std::string formatList(const char* pattern, va_list arguments) {
    va_list measured;
    // The first pass uses up its list, so it gets a copy.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    if (length <= 0) return {};

    std::string text(length, '\0');
    // For 42 with "%d%%" the length is 3 and the bound 4, as the terminator lands on the string's
    // own.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace engine
