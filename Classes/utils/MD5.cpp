/*
 * Hashes the text once, on construction, and keeps the digits.
 */
#include "utils/MD5.h"

#include <md5.h>

namespace zorvanta {

MD5::MD5(const std::string& text) {
    // The length includes the terminating zero.
    char digits[MD5_DIGEST_STRING_LENGTH];
    digest_ = MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digits);
}

}  // namespace zorvanta
