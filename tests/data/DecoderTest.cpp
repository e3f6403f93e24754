/*
 * Feeds the resource decoder plain, gzipped and encrypted input, whole and damaged, and compares
 * the result with the text it was made from. An encrypted file is the signature followed by the
 * cipher's output, and its content may itself be gzipped, so decoding can take two steps. Samples
 * come from fixed bytes as well as from the local helpers gzipped and encrypted.
 */
#include <gmock/gmock.h>
#include <zlib.h>

#include "data/ResourcesDecode.h"
#include "engine/io/Files.h"
#include "engine/io/Gzip.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Paths.h"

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

std::string gzipped(const std::string& plain) {
    // The bound is for zlib's own wrapper; the extra 32 bytes leave room for the longer gzip
    // header and trailer, so one deflate call can finish.
    uLongf size = compressBound(plain.size()) + 32;
    std::string packed(size, '\0');
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data())),
                    .avail_in = static_cast<uInt>(plain.size()),
                    .next_out = reinterpret_cast<Bytef*>(packed.data()),
                    .avail_out = static_cast<uInt>(size)};
    // 15 is the largest window, and adding 16 asks zlib for a gzip wrapper.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    deflate(&stream, Z_FINISH);
    // Cuts off the unused zero bytes, which are not part of the gzip stream.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::string encrypted(const std::string& plain) {
    const auto payload = BlockCipher("QMWRB").encrypt(std::vector<std::uint8_t>(plain.begin(), plain.end()));
    return kSign + std::string(payload.begin(), payload.end());
}

struct Decoder : testing::Test {
    // The decoder is shared by all tests and two of them change its key, so each test starts by
    // setting it again.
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
    // In turn: no payload, four bytes of payload, a shortened encrypted file, a cut gzip file, and
    // a cut gzip file that was encrypted whole.
    for (const std::string& file :
         {kSign, kSign + "1234", kEncrypted.substr(0, 31), cutGzip, encrypted(cutGzip)}) {
        EXPECT_EQ(decoder.decodeData(file), std::nullopt);
    }
    decoder.setDecodeKey("OTHER", kSign);
    EXPECT_EQ(decoder.decodeData(kEncrypted), std::nullopt);
}

TEST_F(Decoder, OnlyInflatesWithoutAKey) {
    decoder.setDecodeKey("", kSign);
    // Without a key an encrypted file comes back as it is, signature included.
    EXPECT_EQ(decoder.decodeData(kEncrypted), kEncrypted);
    EXPECT_EQ(decoder.decodeData(kGzipped), kPlain);
}

TEST_F(Decoder, AFileThatInflatesPastTheLimitIsDamagedWhetherEncryptedOrNot) {
    const tests::ScratchDirectory root;
    engine::setResourceRoot(root.path());
    const std::string bomb = gzipped(std::string(engine::kMaxInflatedSize + 1, '<'));
    root.write("plain.xml", bomb);
    root.write("sealed.xml", encrypted(bomb));
    // Exactly the limit is still accepted, one byte more is not.
    root.write("largest.xml", encrypted(gzipped(std::string(engine::kMaxInflatedSize, '<'))));

    const tests::LogWatch log;
    EXPECT_FALSE(engine::readFile("plain.xml").has_value());
    EXPECT_FALSE(engine::readFile("sealed.xml").has_value());
    EXPECT_EQ(engine::readFile("largest.xml")->size(), engine::kMaxInflatedSize);
    // The exact list also shows that largest.xml logged no error.
    EXPECT_THAT(log.errors(), testing::ElementsAre("Damaged file: plain.xml", "Damaged file: sealed.xml"));
}

}  // namespace
