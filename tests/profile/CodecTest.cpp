/*
 * Checks that the text coding and the disguise of numbers in memory both give back what was put
 * in, and what they do with odd input and at the limits of int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <numeric>

#include "utils/Base64.h"
#include "utils/EncodeValue.h"

namespace {
using namespace zorvanta;

TEST(Base64, RoundTripsEveryByteAtEveryLength) {
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    // The last start equals the size, so the empty string is tried as well.
    for (size_t start = 0; start <= bytes.size(); ++start) {
        EXPECT_EQ(base64_decode(base64_encode(bytes.substr(start))), bytes.substr(start));
    }
}

TEST(Base64, KeepsTheAlphabetOfSavedProfiles) {
    EXPECT_EQ(base64_encode("60000"), "3TZMQvZ~");
    EXPECT_EQ(base64_encode(R"([{"key":1,"value":3},{"key":24,"value":56789}])"),
              "1SgiDqWCeTEp7rlqJ1pHyBeUQSzguAlLyc8i_Tez7rlqJ1pHyBeU39JS_vbIcK~~");
}

TEST(Base64, StopsAtTheFirstCharacterThatIsNoSymbol) {
    const std::string group = base64_encode("abc");
    // A group of three bytes needs no filling, so only the stop character keeps the second group
    // from being decoded.
    for (const char stop : {'~', '\n', '=', '+', '\0', '\xff'}) {
        std::string text = group;
        text += stop;
        text += group;
        EXPECT_EQ(base64_decode(text), "abc");
    }
    // A lone symbol carries six bits, too few for a byte, and is dropped.
    EXPECT_EQ(base64_decode(group + "Z"), "abc");
}

TEST(EncodeValue, ReadsBackWhatItHides) {
    for (const int number : {0, -1, 60000, INT_MAX, INT_MIN}) EXPECT_EQ(EncodeValue<int>(number)(), number);
    EXPECT_NE(std::bit_cast<int>(EncodeValue<int>(60000)), 60000);
}

TEST(EncodeValue, GoesBelowZeroButNeverOverflows) {
    EncodeValue<int> value = 5;
    value -= 7;
    EXPECT_EQ((value++)(), -2);
    EXPECT_EQ(value(), -1);
    value = INT_MAX - 1;
    value += 1000;
    EXPECT_EQ(value(), INT_MAX);
    value = 0;
    // Taking away INT_MIN would give one more than INT_MAX, so this has to stop at the top.
    value -= INT_MIN;
    EXPECT_EQ(value(), INT_MAX);
    value = INT_MIN;
    value--;
    EXPECT_EQ(value(), INT_MIN);
}

}  // namespace
