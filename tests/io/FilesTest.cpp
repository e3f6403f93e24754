/*
 * Checks how resource files are found, decoded and inflated, with a fresh scratch folder as the
 * resource root for each test. Reads go through the search paths and then the decode hook, and
 * failures are judged by both the empty result and the exact log. The gzip tests pack their input
 * with zlib and read it back through readFile.
 */
#include "engine/io/Files.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/io/Gzip.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Paths.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Files : public testing::Test {
protected:
    Files() { setResourceRoot(root.path()); }
    // The hook outlives the fixture unless it is cleared, and would then decode the next test's
    // files too.
    ~Files() override { setDecodeHook(nullptr); }

    std::string gzipped(const std::string& content) const {
        gzFile file = gzopen((root.path() / "packed.gz").c_str(), "wb");
        gzwrite(file, content.data(), content.size());
        // Closing writes out what zlib still buffers and the gzip trailer, so the file must not be
        // read before this.
        gzclose(file);
        return readFile("packed.gz").value();
    }

    tests::ScratchDirectory root;
};

TEST_F(Files, TheFirstSearchPathWinsAndTheRootIsTheLast) {
    root.write("a.txt", "root");
    // The length of 9 carries the text past its zero byte; without it the string would end after
    // "with".
    root.write("b.txt", std::string("with\0zero", 9));
    root.write("resX/a.txt", "override");
    prependSearchPath("resX");

    EXPECT_EQ(readFile("a.txt"), "override");
    EXPECT_EQ(readFile("b.txt"), std::string("with\0zero", 9));
}

TEST_F(Files, AMissingFileOrAFolderLogsOneErrorThatNamesIt) {
    root.write("maps/a.txt", "a");
    const tests::LogWatch log;
    // Asking whether a file exists logs nothing: the two errors below belong to the two reads.
    EXPECT_FALSE(fileExists("maps/b.txt"));
    EXPECT_EQ(readFile("maps/b.txt"), std::nullopt);
    EXPECT_EQ(readFile("maps"), std::nullopt);
    EXPECT_THAT(log.errors(), ElementsAre("Missing file: maps/b.txt", "Missing file: maps"));
}

TEST_F(Files, TheHookDecodesEveryFileThatHasBytes) {
    root.write("good", "good");
    root.write("bad", "bad");
    root.write("empty", "");
    setDecodeHook(
        [](const std::string& bytes) { return bytes == "bad" ? std::nullopt : std::optional(bytes + "!"); });

    const tests::LogWatch log;
    EXPECT_EQ(readFile("good"), "good!");
    // Had the hook been called for the empty file, the result would be "!".
    EXPECT_EQ(readFile("empty"), "");
    EXPECT_EQ(readFile("bad"), std::nullopt);
    EXPECT_THAT(log.errors(), ElementsAre("Damaged file: bad"));
}

TEST_F(Files, GzipInflatesAroundTheSizesAtWhichItsBufferGrows) {
    for (const std::size_t size : {std::size_t{1}, std::size_t{256 * 1024}, std::size_t{256 * 1024 + 1},
                                   std::size_t{1500 * 1024}, kMaxInflatedSize}) {
        std::string content(size, 'z');
        // A last byte unlike the rest makes a lost or misplaced end visible.
        content.back() = '.';
        const std::string packed = gzipped(content);
        EXPECT_TRUE(isGzip(packed));
        EXPECT_TRUE(inflateGzip(packed) == content) << size;
    }
}

TEST_F(Files, CutOrCorruptGzipGivesNothing) {
    const std::string packed = gzipped(std::string(5000, 'z'));
    std::string corrupt = packed;
    // Gzip ends with a four-byte checksum and a four-byte length. The sixth byte from the end is
    // in the checksum, so the data itself inflates and only the final check can fail.
    corrupt[corrupt.size() - 6] ^= 1;
    for (const std::string& bad : {packed.substr(0, 2), packed.substr(0, packed.size() - 1), corrupt}) {
        const tests::LogWatch log;
        EXPECT_EQ(inflateGzip(bad), std::nullopt);
        EXPECT_THAT(log.lines(), Contains(HasSubstr("corrupt compressed data")));
    }
}

TEST_F(Files, GzipThatInflatesPastTheLimitGivesNothing) {
    // One byte over the limit, and far over it: zeros pack so tightly that the packed size gives
    // no warning.
    for (const std::size_t size : {kMaxInflatedSize + 1, 4 * kMaxInflatedSize}) {
        const tests::LogWatch log;
        EXPECT_FALSE(inflateGzip(gzipped(std::string(size, '\0'))).has_value()) << size;
        EXPECT_THAT(log.lines(), ElementsAre("Cannot inflate: it inflates to more than 32 MiB"));
    }
}

}  // namespace
