/*
 * Tests text in two stages. Pure layout is checked with a font of fixed measures, so that line
 * breaks, scales and pen positions can be worked out by hand. Real labels are then drawn on the
 * stage, and the bounds of their lit pixels are compared with the box they were given. The last
 * test feeds broken font files and counts the logged errors.
 */
#include "LayoutFixture.h"
#include "engine/io/Files.h"
#include "tests/support/LogWatch.h"

namespace {
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using Labels = tests::LayoutFixture;

/// Every character is 10 x 20.
class BlockFont : public Font {
public:
    // Metrics are all that the layout tests need: n characters are 10n wide, whatever their
    // neighbours, and the glyphs stay empty.
    float lineHeight() const override { return 20; }
    float advance(char32_t, char32_t) const override { return 10; }
    Glyph glyph(char32_t, GlyphLayer) override { return {}; }
};

/// The text as it was set, with "|" between its lines.
std::string linesOf(const TextLayout& layout) {
    std::string text;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        // A line break shows only as a change of pen height, so several breaks in a row would give
        // a single "|". Characters beyond ASCII become "#".
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) text += '|';
        text += layout.letters[i].character < 128 ? static_cast<char>(layout.letters[i].character) : '#';
    }
    return text;
}

/// The bounds of all that is not black, on the stage.
Rect inkOf(const Image& image) {
    // Stays empty until the first lit pixel. Starting from an empty Rect would stretch the bounds
    // to the stage's origin.
    std::optional<Rect> ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Image rows run down and the stage's y runs up: row 0 of an image 800 high becomes y
            // = 799.
            const Rect pixel{static_cast<float>(x), static_cast<float>(image.height() - 1 - y), 1, 1};
            if (image.at(x, y).g > 60) ink = united(ink.value_or(pixel), pixel);
        }
    }
    return ink.value_or(Rect{});
}

TEST(TextLayout, WrapsThenShrinksThenCutsShort) {
    // A size of 0 leaves that direction open. "one two" is 70 wide and just fits; a word wider
    // than the box is broken inside. Text that may not wrap shrinks, but not below 0.7 here:
    // characters are then 7 wide, six fill 42, and the rest gives way to "...". In a box 42 x 28
    // the same scale allows two lines of 14. Only a single line too tall for its box goes lower,
    // 20 to 10. Malformed UTF-8 turns into "?".
    const struct {
        const char* text;
        TextBox box;
        const char* lines;
        float scale;
    } cases[] = {
        {"one two three", {}, "one two three", 1},
        {"one two three", {{70, 0}}, "one two|three", 1},
        {"one\r\ntwo", {}, "one|two", 1},
        {"abcdefgh", {{30, 0}}, "abc|def|gh", 1},
        {"0123456789", {.size = {90, 0}, .wraps = false}, "0123456789", 0.88f},
        {"0123456789", {.size = {42, 0}, .wraps = false}, "012...", 0.7f},
        {"aa bb cc dd ee ff gg", {{42, 28}}, "aa bb|cc ...", 0.7f},
        {"low", {{100, 10}}, "low", 0.5f},
        {"a\xff"
         "b\xc3\xa9\xe2\x82",
         {},
         "a?b#?",
         1},
        {"", {{50, 50}}, "", 1},
    };
    for (const auto& each : cases) {
        const TextLayout layout = TextLayout::of(each.text, BlockFont(), each.box);
        EXPECT_EQ(linesOf(layout), each.lines);
        EXPECT_FLOAT_EQ(layout.scale, each.scale) << each.text;
    }
}

// The pen is the letter's top left corner, with y upwards. "ab" measures 20 x 20, so in 100 x 60
// it has 80 and 40 to spare: centred, the pen is at x = 80 / 2 = 40 and y = 20 + 40 / 2 = 40.
TEST(TextLayout, AlignsInItsBoxAndGrowsWhereThatIsOpen) {
    const auto penOf = [](TextAlign align, VerticalAlign vertical) {
        return TextLayout::of("ab", BlockFont(), {{100, 60}, align, vertical}).letters[0].pen;
    };
    EXPECT_EQ(penOf(TextAlign::Left, VerticalAlign::Top), Vec2(0, 60));
    EXPECT_EQ(penOf(TextAlign::Center, VerticalAlign::Middle), Vec2(40, 40));
    EXPECT_EQ(penOf(TextAlign::Right, VerticalAlign::Bottom), Vec2(80, 20));
    // "a b" needs 30 and has 25, so it wraps. With the blank line that makes four lines of 20, and
    // the open height grows to 80.
    EXPECT_EQ(TextLayout::of("a b\n\nc", BlockFont(), {{25, 0}}).size, (Size{25, 80}));
}

TEST_F(Labels, NoTextSpillsOutOfItsBoxInAnyFont) {
    std::string noise;
    // As 37 is odd, the bytes run through all 256 values before they repeat, so zeros, line breaks
    // and broken UTF-8 are among them.
    for (int i = 0; i < 5000; ++i) noise += static_cast<char>(i * 37 % 256);
    const Ref<Label> labels[] = {
        Label::system("", "Arial", 22),
        Label::system("", "Play Bold", 22, 2),
        Label::bitmap("", "fonts/tips.fnt"),
        Label::atlas("", "art/ui/kit-digits/white.png", {18, 24}, '+'),
    };
    // An outline, and letters such as "j", may reach a little beyond the line.
    const Rect allowed = Rect::around({240, 400}, {206, 86});
    for (const Ref<Label>& label : labels) {
        stage.add(label)->setPosition({240, 400});
        label->setBox({200, 80});
        // An empty text must leave the stage black, which also shows that nothing remains of the
        // label before it.
        EXPECT_EQ(inkOf(stage.snapshot().image), Rect{});
        for (const std::string& text :
             {std::string(1'000'000, '8'), "12 " + noise, std::string("4 日本語 🚀 2")}) {
            label->setText(text);
            const Rect ink = inkOf(stage.snapshot().image);
            // Without a least width, a label that drew nothing would pass the check of its bounds.
            EXPECT_GT(ink.width, 20);
            // The union equals the allowed area only if the ink lies wholly inside it.
            EXPECT_EQ(united(ink, allowed), allowed);
        }
        label->removeFromParent();
    }
}

// Cells are counted from "+": "-" is two cells on and "8" thirteen. The heights tell a flat dash
// from a digit.
TEST_F(Labels, AnAtlasShowsTheCellOfEachCharacter) {
    Label* label = stage.add(Label::atlas("8", "art/ui/kit-digits/white.png", {18, 24}, '+'));
    label->setPosition({240, 400});
    EXPECT_GT(inkOf(stage.snapshot().image).height, 12);
    label->setText("-");
    EXPECT_LT(inkOf(stage.snapshot().image).height, 6);
    // The "x" has no cell and takes no room, so the width is 2 x 18 = 36.
    label->setText("1x2");
    EXPECT_EQ(label->getContentSize(), (Size{36, 24}));
}

TEST_F(Labels, ABadFontFileGivesOneErrorThatNamesIt) {
    const std::string whole = *readFile("fonts/tips.fnt");
    for (const std::string& content : {whole.substr(0, whole.size() / 4), whole.substr(0, 30),
                                       std::string("common lineHeight=tall\n"), std::string("\xff\xfe")}) {
        // A new watch for each file, so that errors of one do not count for the next.
        tests::LogWatch log;
        const std::string path = write(content, ".fnt");
        stage.add(Label::bitmap("text", path));
        // Drawing with the broken font must add no second error.
        stage.snapshot();
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(path)));
    }
}

}  // namespace
