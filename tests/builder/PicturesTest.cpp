/*
 * Checks the builder that renders SVG sources into pictures, sprite sheets and the references to
 * them. A test draws sources in a temporary studio, lists the wanted files in pictures.txt,
 * builds, and compares single pixels or texts. Nearly all the drawings are flat colours, so one
 * pixel tells which definition, frame or formula was used. One unit of a drawing becomes two
 * pixels, which explains the sizes expected throughout.
 */
#include <sstream>

#include "Studio.h"
#include "engine/io/Gzip.h"

namespace tests {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Pixels are packed as red, green, blue and alpha, with red in the highest byte.
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kLime = 0x00FF00FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;

/// A picture that is one colour all over.
std::string tile(const std::string& id, const std::string& fill, const std::string& attributes = "") {
    // The box starts at (-1, -2) and is 4 by 3 units, which gives 8 by 6 pixels with the origin at
    // (2, 4). The rectangle reaches far beyond the box, so the colour fills it up to its edges.
    return "<g id='" + id + "' data-box='-1 -2 4 3' " + attributes +
           "><rect x='-9' y='-9' width='99' height='99' fill='" + fill + "'/></g>";
}

// A gradient with a single stop paints one solid colour, which makes it a simple definition to
// look up by id.
std::string material(const std::string& id, const std::string& color) {
    return "<defs><linearGradient id='" + id + "'><stop stop-color='" + color + "'/></linearGradient></defs>";
}

struct Frame {
    int left = 0, top = 0, width = 0, height = 0, pivotX = 0, pivotY = 0;
};

// Reads the six numbers that follow the key, in the order of the fields of Frame. A name that is
// not in the sheet makes substr throw, so a missing frame cannot pass as one full of zeros.
Frame frameOf(const std::string& sheet, const std::string& name) {
    const std::string opening = "<key>" + name + "</key><string>";
    Frame frame;
    std::istringstream(sheet.substr(sheet.find(opening)).substr(opening.size())) >> frame.left >> frame.top >>
        frame.width >> frame.height >> frame.pivotX >> frame.pivotY;
    return frame;
}

TEST(Pictures, ThatTileMeetThemselvesWithoutAStep) {
    Studio studio;
    // The drawing reaches 8 units beyond the box at both ends, which gives the tiling something to
    // blend. The colours meet at 20 units, that is between rows 39 and 40.
    studio.draw("a",
                "<g id='ground' data-box='0 0 4 40' data-tile='8'><path d='M-8-8h20v28H-8z' fill='red'/>"
                "<path d='M-8 20h20v28H-8z' fill='blue'/></g>");
    studio.write("art/pictures.txt", "x.png a:ground");
    ASSERT_TRUE(studio.build());

    const Png png = studio.png("x.png");
    ASSERT_EQ(std::pair(png.width, png.height), std::pair(8, 80));
    EXPECT_EQ(png.at(0, 39), kRed);
    EXPECT_EQ(png.at(7, 40), kBlue);
    const auto redOf = [&](int row) { return static_cast<int>(png.at(3, row) >> 24); };
    // The first and the last row are each about half red, 128 of 255, so copies laid end to end
    // meet in the same mixture. The border in the middle stays sharp.
    EXPECT_NEAR(redOf(0), 128, 10);
    EXPECT_NEAR(redOf(79), 128, 10);
}

TEST(Pictures, AreWrittenInTheFormatOfTheirFileAtTwoPixelsAUnit) {
    Studio studio;
    studio.draw("a", tile("glass", "red", "opacity='0.2'"));
    studio.write("art/pictures.txt", "x.png a:glass\nx.jpg a:glass  # comment\ny.pvr.ccz a:glass");
    ASSERT_TRUE(studio.build());

    const Png png = studio.png("x.png");
    EXPECT_EQ(std::pair(png.width, png.height), std::pair(8, 6));
    // An opacity of 0.2 is 51 of 255, or 0x33. The PNG keeps the red at full strength beside it,
    // while the PVR below has the red multiplied down to 0x33 as well.
    EXPECT_EQ(png.at(7, 5), 0xFF000033) << "straight alpha";
    EXPECT_THAT(studio.read("x.jpg"), testing::StartsWith("\xFF\xD8\xFF"));
    const std::string pvr = engine::inflateGzip(studio.read("y.pvr.ccz")).value();
    // A header of 52 bytes, then four bytes for each of the 8 by 6 pixels.
    EXPECT_EQ(pvr.size(), 52 + 8 * 6 * 4);
    // The length is given because the bytes contain zeros, at which a plain literal would end.
    EXPECT_EQ(pvr.substr(52, 4), std::string("\x33\0\0\x33", 4)) << "premultiplied alpha";
}

TEST(Pictures, FindDefinitionsInTheirOwnSourceThenInThoseItUses) {
    Studio studio;
    // The colours differ from source to source, so each picture shows where its definition was
    // found. Nothing names this source as used, yet it serves as the last resort.
    studio.draw("materials", material("paint", "red") + material("trim", "red") + material("tint2", "blue"));
    studio.draw("kit", "<style>.trimmed { fill: url(#trim) }</style>" + material("trim", "lime"));
    studio.draw("a",
                material("paint", "blue") + tile("paint", "url(#paint)") +
                    tile("computed", "url(#tint{max(1, 2)})") +
                    "<g id='styled' data-box='0 0 1 1'><rect class='trimmed' width='1' height='1'/></g>",
                "kit");
    // The star takes all the pictures of the source in order, numbered from 1.
    studio.write("art/pictures.txt", "%d.png a:*");
    ASSERT_TRUE(studio.build());

    // The source's own blue paint wins over the red one. The computed id becomes tint2, which just
    // the common materials have. The style from the kit finds the kit's lime trim before the red
    // one.
    EXPECT_EQ(studio.png("1.png").at(0, 0), kBlue);
    EXPECT_EQ(studio.png("2.png").at(0, 0), kBlue);
    EXPECT_EQ(studio.png("3.png").at(0, 0), kLime);
}

TEST(Pictures, RepeatsAndFramesFeedTheFormulas) {
    Studio studio;
    // The inner loop reuses the name i, and the outer value must be back for the rectangle after
    // it. Its text gives the characters 0 and f, so the fills are #000 and #00f.
    studio.draw("a", R"svg(<g id="bar" data-box="0 0 4 2" data-frames="2">
        <repeat count="{1 + 4 * t}" as="i">
          <repeat text="0f" as="i"><rect x="3" y="{i}" width="1" height="1" fill="#00{char}"/></repeat>
          <rect x="{i}" width="1" height="1" fill="rgb({255 * frame}, {mod(-1, 256) * (frame < 1)}, 0)"/>
        </repeat></g>)svg");
    studio.write("art/pictures.txt", "%d.png a:bar 7");
    ASSERT_TRUE(studio.build());

    const Png first = studio.png("7.png");
    // In the first frame t is 0, so there is one round. The colour is rgb(0, 255, 0), as mod(-1,
    // 256) gives 255 and not -1.
    EXPECT_EQ(first.at(0, 0), kLime);
    EXPECT_EQ(first.at(2, 0), 0);
    EXPECT_EQ(first.at(6, 2), kBlue);
    // In the second frame the red part is 255 and the comparison gives 0. Pixel 4 lies in the
    // third column, so the count has grown with t.
    EXPECT_EQ(studio.png("8.png").at(4, 0), kRed);
}

TEST(Sheets, KeepPivotsAndSurroundEachFrameWithItsOwnEdge) {
    Studio studio;
    studio.draw("a", tile("red", "red") + tile("blue", "blue", "data-frames='30'"));
    studio.write("art/pictures.txt", "s/all.plist a:red\ns/all.plist a:blue b%d.png 0");
    ASSERT_TRUE(studio.build());

    const Png png = studio.png("s/all.png");
    for (const auto& [name, color] : {std::pair("red.png", kRed), {"b0.png", kBlue}, {"b29.png", kBlue}}) {
        const Frame frame = frameOf(studio.read("s/all.plist"), name);
        EXPECT_EQ(std::tuple(frame.width, frame.height, frame.pivotX, frame.pivotY), std::tuple(8, 6, 2, 4));
        // Goes one pixel beyond the frame on each side. Filtering can pick up those neighbours
        // when a sprite is scaled or moved by part of a pixel, so they must repeat the frame's own
        // colour and not that of the next one.
        for (int y = -1; y <= frame.height; ++y) {
            for (int x = -1; x <= frame.width; ++x) ASSERT_EQ(png.at(frame.left + x, frame.top + y), color);
        }
    }
}

TEST(References, LeadArmaturesToSheetsAndLayoutsToTheFirstRow) {
    Studio studio;
    studio.draw("a", tile("filed", "red") + tile("shared", "red") + tile("spin", "red", "data-frames='2'"));
    // The last row stores the image of the sheet s.plist as a separate texture file, which the
    // sheet must then name.
    studio.write("art/pictures.txt", "f.png a:filed\ns.plist a:shared\ns.pvr.ccz s.plist");
    // The comment and the trailing comma must not reach the output. A reference without a source,
    // such as @:filed, means the one named by art, while @home has no colon and stays plain text.
    const std::string source = R"({"art": "a", // A comment.
        "one": "@:filed", "many": ["@a:shared", "@:spin"], "text": "@home",})";
    studio.write("armatures/f/x.json", source);
    studio.write("armatures/f/z.json", R"({"only": "@a:shared"})");
    studio.write("layouts/y.json", source);
    ASSERT_TRUE(studio.build());

    // This armature needs pictures that no sheet has, so a sheet of its own is made and takes in
    // the shared one too. An animated picture becomes a list of its frames.
    EXPECT_THAT(studio.read("f/x.ExportJson"),
                AllOf(HasSubstr(R"("one":"f/x0.plist#a:filed")"), HasSubstr(R"("text":"@home"})"),
                      HasSubstr(R"(["f/x0.plist#a:shared","f/x0.plist#a:spin-1","f/x0.plist#a:spin-2"])")));
    // All that this armature needs is already in a listed sheet, so it points there.
    EXPECT_THAT(studio.read("f/z.ExportJson"), HasSubstr("s.plist#shared.png"));
    EXPECT_EQ(frameOf(studio.read("f/x0.plist"), "a:spin-2").width, 8);
    // Layouts may use single files: the picture comes from the row that lists it, and frames that
    // no row lists are written under art.
    EXPECT_THAT(studio.read("y.json"), AllOf(HasSubstr(R"("one":"f.png")"),
                                             HasSubstr(R"(["s.plist#shared.png","art/a/spin-1.png",)")));
    EXPECT_EQ(studio.png("art/a/spin-2.png").at(0, 0), kRed);
    EXPECT_THAT(studio.read("s.plist"), HasSubstr("<string>s.pvr.ccz</string>"));
}

TEST(Rebuilding, RendersOnlyWhatAnEditTouchesAndRemovesWhatIsStale) {
    Studio studio;
    studio.draw("materials", material("hull", "red") + material("trim", "red"));
    studio.draw("a", tile("hull", "url(#hull)") + tile("trim", "url(#trim)"));
    studio.write("art/pictures.txt", "hull.png a:hull\ntrim.png a:trim");
    ASSERT_TRUE(studio.build());
    // The second run, with nothing changed, must find everything up to date.
    ASSERT_TRUE(studio.build());
    EXPECT_THAT(studio.log(), HasSubstr(" 0 rendered, 0 written"));

    // The added comment moves both definitions down a line, but just the trim changes its content,
    // so one picture is rendered again.
    studio.draw("materials", "<!-- Moved. -->\n" + material("hull", "red") + material("trim", "blue"));
    ASSERT_TRUE(studio.build());
    EXPECT_THAT(studio.log(), HasSubstr(" 1 rendered, 1 written"));
    EXPECT_EQ(studio.png("trim.png").at(0, 0), kBlue);

    studio.write("art/pictures.txt", "hull.png a:typo");
    EXPECT_FALSE(studio.build());
    studio.write("art/pictures.txt", "trim.png a:trim");
    // The list is already corrected here, but no build has run since the failed one. The
    // successful run below is what removes the picture that is no longer listed.
    EXPECT_TRUE(exists(studio.pathOf("hull.png"))) << "a failed run removes nothing";
    ASSERT_TRUE(studio.build());
    EXPECT_FALSE(exists(studio.pathOf("hull.png")));
}

TEST(ContactSheet, ShowsEveryPictureOfASource) {
    Studio studio;
    studio.draw("a", tile("one", "red") + tile("two", "blue", "data-frames='2'"));
    ASSERT_TRUE(studio.build("--contact-sheet a -o Resources/look.png"));
    // Exact counts: one red picture of 48 pixels and two blue frames of 48. Whatever else is on
    // the sheet must not use these two colours, and nothing may be scaled or cut off.
    EXPECT_THAT(studio.png("look.png").pixels,
                AllOf(testing::Contains(kRed).Times(8 * 6), testing::Contains(kBlue).Times(2 * 8 * 6)));
}

}  // namespace
}  // namespace tests
