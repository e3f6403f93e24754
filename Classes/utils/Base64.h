#pragma once

#include <string>
#include <string_view>

// Base64 with an alphabet and a padding character of our own, in which the profile's texts are saved.

namespace zorvanta {

std::string base64_encode(std::string_view bytes);

/// Never fails: it stops at the first character that is no symbol, and gives the bytes before it.
std::string base64_decode(std::string_view text);

bool base64_is_symbol(unsigned char character);

}  // namespace zorvanta
