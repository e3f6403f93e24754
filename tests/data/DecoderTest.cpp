#include <gtest/gtest.h>

#include "data/ResourcesDecode.h"

namespace {
using namespace zorvanta;

std::string fromHex(std::string_view digits) {
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

const std::string kSign(kResourceSignature);
const std::string kPlain = R"(<a><b id="1"/></a>)";
/// That text under the key "QMWRB", from an independent implementation of the cipher.
const std::string kEncrypted = kSign + fromHex("e75d76996743ad3aa1716e5b737b1c0363af3bc6b5643d59");
const std::string kGzipped =
    fromHex("1f8b0800000000000003b349b4b34952c84cb1553254d2b7b3d14fb403007bae78d312000000");

std::string encrypted(const std::string& plain) {
    const auto payload = BlockCipher("QMWRB").encrypt(std::vector<std::uint8_t>(plain.begin(), plain.end()));
    return kSign + std::string(payload.begin(), payload.end());
}

struct Decoder : testing::Test {
    Decoder() { decoder.setDecodeKey("QMWRB", kSign); }
    ResourcesDecode& decoder = *ResourcesDecode::sharedDecode();
};

TEST_F(Decoder, ReadsPlainGzippedAndEncryptedFiles) {
    for (const std::string& file : {kPlain, kGzipped, kEncrypted, encrypted(kGzipped)}) {
        EXPECT_EQ(decoder.decodeData(file), kPlain);
    }
    EXPECT_EQ(decoder.decodeData("DAKGVA@877"), "DAKGVA@877");
}

TEST_F(Decoder, GivesNothingForADamagedFileOrAWrongKey) {
    const std::string cutGzip = kGzipped.substr(0, 16);
    for (const std::string& file :
         {kSign, kSign + "1234", kEncrypted.substr(0, 31), cutGzip, encrypted(cutGzip)}) {
        EXPECT_EQ(decoder.decodeData(file), std::nullopt);
    }
    decoder.setDecodeKey("OTHER", kSign);
    EXPECT_EQ(decoder.decodeData(kEncrypted), std::nullopt);
}

TEST_F(Decoder, OnlyInflatesWithoutAKey) {
    decoder.setDecodeKey("", kSign);
    EXPECT_EQ(decoder.decodeData(kEncrypted), kEncrypted);
    EXPECT_EQ(decoder.decodeData(kGzipped), kPlain);
}

}  // namespace
