/*
 * Feeds small source trees to the resource builder and checks what it writes or what it complains
 * of. Each test or case writes its sources into a fresh Studio, builds, and reads back outputs or
 * the log. The passing builds are judged by a sealed table, the geometry of one glyph and a
 * repeated build; the failing ones by a message that points at the faulty line.
 */
#include <regex>

#include "Studio.h"

namespace tests {
namespace {

using testing::HasSubstr;

TEST(Tables, AreGzippedEncryptedAndSigned) {
    Studio studio;
    studio.write("data/items.xml", "<a><b id='1'/></a>");
    ASSERT_TRUE(studio.build());

    // This has to hold before unsealing, because unseal() cuts the signature off by its length
    // without comparing it.
    ASSERT_THAT(studio.read("Data/items.xml"), testing::StartsWith("DAKGVA@8771"));
    EXPECT_EQ(studio.unseal("Data/items.xml"), "<a><b id='1'/></a>");
}

TEST(Fonts, DescribeGlyphsThatStandOnTheBaselineUncut) {
    Studio studio;
    studio.write("fonts/f.json", R"({"size": 20, "extraCharacters": "É"})");
    ASSERT_TRUE(studio.build());

    const std::string font = studio.read("fonts/f.fnt");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(font, match, std::regex(R"(base=(\d+))")));
    const int base = std::stoi(match[1]);
    // 201 is the code point of É. The search overwrites `match`, which is why `base` was taken out
    // first; groups 1 to 5 are now x, y, width, height and yoffset.
    ASSERT_TRUE(std::regex_search(
        font, match, std::regex(R"(id=201 x=(\d+) y=(\d+) width=(\d+) height=(\d+) \S+ yoffset=(-?\d+))")));
    const auto field = [&](std::size_t index) { return std::stoi(match[index]); };

    const Png page = studio.png("fonts/f.png");
    std::vector<int> inkedRows;
    for (int y = 0; y < field(4); ++y) {
        for (int x = 0; x < field(3); ++x) {
            // The low byte is alpha, so only pixels more than about half opaque count as ink. Rows
            // are pushed in ascending order, which makes front() the top inked row and back() the
            // bottom one.
            if ((page.at(field(1) + x, field(2) + y) & 0xFF) > 128) inkedRows.push_back(y);
        }
    }
    ASSERT_FALSE(inkedRows.empty());
    // A blank row above the accent shows that the glyph's box has not cut it off.
    EXPECT_GT(inkedRows.front(), 0);
    // With a yoffset of 2 and a last inked row of 15, the ink ends at 2 + 15 + 1 = 18, which must
    // be the baseline.
    EXPECT_EQ(field(5) + inkedRows.back() + 1, base);
}

const std::string kHeader = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

TEST(Building, GivesTheSameBytesWithoutTheCache) {
    Studio studio;
    // rand() here and the white noise below would differ between builds if their randomness were
    // not repeatable.
    studio.draw("a", "<g id='p' data-box='0 0 9 9' data-frames='9'><circle r='{9 * rand(frame)}'/></g>");
    studio.write("art/pictures.txt", "s.plist a:p");
    studio.write("data/t.xml", "<a/>");
    studio.write("audio/music/m.abc", kHeader + "V:1\nCEGc|");
    studio.write("audio/effects/e.txt", "effect e -20\n0 0 synth 0.1 whitenoise\n0 0 play 9 200 c");
    ASSERT_TRUE(studio.build());
    // The output directory stays the same but the cache is a new one, so everything is rendered
    // afresh; nothing written means that the results match the files already there.
    ASSERT_TRUE(studio.build("-o Resources --cache another"));
    EXPECT_THAT(studio.log(), HasSubstr(" 12 rendered, 0 written"));
}

TEST(Building, NamesTheFileLineAndReasonOfABadSource) {
    struct Case {
        std::string file, content, complaint;
    };
    const std::string picture = "<svg>\n<g id='p' data-box='0 0 1 1'>\n";
    const std::vector<Case> cases = {
        {"art/a.svg", picture + "<path d=>", "a.svg:3: malformed XML"},
        {"art/a.svg", picture + "<path d='{i}'/></g></svg>", "a.svg:3: {i}: Unexpected token"},
        {"art/a.svg", picture + "<path d='{1 / t}'/></g></svg>", "a.svg:3: {1 / t} has no finite value"},
        {"art/a.svg", picture + "<path fill='url(#gone)'/></g></svg>", "a.svg:3: nothing that fits"},
        {"art/a.svg", picture + "<feDropShadow/></g></svg>", "a.svg:3: librsvg drops"},
        {"art/a.svg", "<svg>\n<g id='p' data-box='0 0 1'/></svg>", "a.svg:2: data-box takes"},
        {"art/a.svg", "<svg><g id='p' data-box='0 0 2048 9'/></svg>", "pictures.txt:1: the sheet's pictures"},
        {"art/pictures.txt", "\nx.png a:q", "pictures.txt:2: there is no picture \"a:q\""},
        {"art/pictures.txt", "x.png a:p\nx.png a:other", "pictures.txt:2: \"x.png\" is already made by"},
        {"art/pictures.txt", "s.plist a:p\ns.plist a:other p.png", "pictures.txt:2: the frame \"p.png\""},
        {"art/pictures.txt", "../x.png a:p", "pictures.txt:1: \"../x.png\" lies outside"},
        {"armatures/x.json", "{\n\"a\": 1\n\"b\": 2}", "x.json:3: Missing a comma"},
        {"layouts/x.json", "{\"a\": \"\\n\",\n\"b\": \"@b:p\"}", "x.json:2: there is no art source \"b\""},
        {"data/x.xml", "<a>\n<b c=/></a>", "x.xml:2: malformed XML"},
        {"fonts/x.json", "{\n\"sise\": 3}", "x.json:2: \"sise\" is unknown"},
        {"audio/effects/x.txt", "effect x -20\n0 0 synth 0.1 kazoo", "x.txt:2: sox failed"},
        {"audio/music/x.abc", kHeader + "V:1\n$tune", "x.abc:7: there is no phrase"},
        {"audio/music/x.abc", kHeader + "$a = $a\nV:1\n$a", "x.abc:8: a phrase plays itself"},
        {"audio/music/x.abc", kHeader + "V:1\nC4|C4|\nV:2\nE4|", "x.abc:8: this voice has 1 bars"},
        {"audio/music/x.abc", kHeader + "\nV:1\nC4|\nC3|C4|C4|", "x.abc:9: Track 1 Bar 1 has 3"},
    };
    for (const auto& [file, content, complaint] : cases) {
        Studio studio;
        studio.draw("a", "<g id='p' data-box='0 0 1 1'/><g id='other' data-box='0 0 2 2'/>");
        studio.write("art/pictures.txt", "s.plist a:p");
        // Written last, so that a case can replace the good picture or picture list above. Cases
        // that leave the list alone may still be reported against it, as the 2048 wide picture is
        // at pictures.txt:1.
        studio.write(file, content);
        EXPECT_FALSE(studio.build()) << complaint;
        EXPECT_THAT(studio.log(), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace tests
