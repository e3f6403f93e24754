/*
 * Reads BMFont text descriptions and shares the resulting fonts by file name. Font::bitmap looks
 * in its cache first, and readBitmapFont then parses the text and loads the page picture. Parsing
 * errors travel as Malformed up to readBitmapFont, which logs them, so callers of Font::bitmap get
 * null instead of that exception.
 */
#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a BMFont file: a word, then pairs of the form key=value.
class Record {
public:
    explicit Record(std::string line) : line_(std::move(line)) {}

    // The space after the word keeps "char" from matching a "chars" line.
    bool is(const std::string& kind) const { return line_.starts_with(kind + ' '); }

    int integer(const std::string& key) const {
        const std::string_view text = after(key + '=');
        int value = 0;
        // Reading stops at the first character that is not part of the number, so the pairs that
        // follow do no harm. No digits at all, or a value too large for an int, is an error.
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
            throw Malformed(key + " should be a number");
        }
        return value;
    }
    float units(const std::string& key) const { return integer(key) / kPixelsPerUnit; }
    std::string quoted(const std::string& key) const {
        // The opening quote is part of the prefix, so the text starts inside the quotes and may
        // contain spaces.
        const std::string_view text = after(key + "=\"");
        if (text.find('"') == std::string_view::npos) throw Malformed(key + " lacks its closing quote");
        return std::string(text.substr(0, text.find('"')));
    }

private:
    std::string_view after(const std::string& prefix) const {
        // The leading space keeps a key from matching the tail of a longer one, as "offset=" would
        // inside "xoffset=".
        const std::size_t at = line_.find(' ' + prefix);
        if (at == std::string::npos) throw Malformed("a line lacks " + prefix);
        // The 1 skips that space. The view points into line_ and is good only while this record
        // lives.
        return std::string_view(line_).substr(at + 1 + prefix.size());
    }

    std::string line_;
};

/// Characters of their own sizes on one picture.
class BitmapFont : public Font {
public:
    /// Throws Malformed.
    explicit BitmapFont(const std::string& description) {
        std::istringstream lines(description);
        std::size_t promised = 0;
        // Lines of other kinds are passed over, and the order of the lines does not matter,
        // because completeness is checked after the loop.
        for (std::string line; std::getline(lines, line);) {
            const Record record(line);
            if (record.is("common")) lineHeight_ = record.units("lineHeight");
            if (record.is("page")) page_ = record.quoted("file");
            if (record.is("chars")) promised = record.integer("count");
            if (record.is("char")) addCharacter(record);
            if (record.is("kerning")) {
                kerning_[{record.integer("first"), record.integer("second")}] = record.units("amount");
            }
        }
        if (lineHeight_ <= 0 || page_.empty()) throw Malformed("the line height or the page is missing");
        // Fewer characters than the file announces suggests it was cut short. Repeated ids share
        // one entry and so count once; without a "chars" line one character is enough.
        if (characters_.empty() || characters_.size() < promised) throw Malformed("characters are missing");
    }

    bool loadPage(const std::filesystem::path& folder) {
        // The page's name is taken relative to the description's own folder.
        texture_ = TextureCache::instance().load((folder / page_).string());
        return texture_;
    }

    float lineHeight() const override { return lineHeight_; }

    float advance(char32_t character, char32_t next) const override {
        const Character* found = find(character);
        // Kerning is looked up by the characters asked for, even where the glyph and advance are
        // those of the '?' substitute.
        const auto pair = kerning_.find({character, next});
        return (found ? found->advance : 0) + (pair == kerning_.end() ? 0 : pair->second);
    }

    Glyph glyph(char32_t character, GlyphLayer layer) override {
        const Character* found = layer == GlyphLayer::Fill ? find(character) : nullptr;
        if (!found) return {};
        const Rect& source = found->source;
        // The file measures offsets downwards from the top of the line, while the glyph's
        // rectangle goes upwards from its bottom edge. An offset of 4 and a height of 10 give a
        // bottom at -14 and a top at -4.
        return {texture_,
                texture_->uvOf(source),
                {found->offset.x, -found->offset.y - source.height, source.width, source.height}};
    }

private:
    struct Character {
        Rect source;
        Vec2 offset;
        float advance;
    };

    void addCharacter(const Record& record) {
        characters_[record.integer("id")] = {
            {record.units("x"), record.units("y"), record.units("width"), record.units("height")},
            {record.units("xoffset"), record.units("yoffset")},
            record.units("xadvance")};
    }

    const Character* find(char32_t character) const {
        auto found = characters_.find(character);
        // An unknown character borrows the question mark; a font without one yields null, which
        // callers treat as an empty glyph.
        if (found == characters_.end()) found = characters_.find(U'?');
        return found == characters_.end() ? nullptr : &found->second;
    }

    float lineHeight_ = 0;
    std::string page_;
    Ref<Texture> texture_;
    std::map<char32_t, Character> characters_;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

/// A font is shared for as long as some label uses it; then its picture may be dropped. A file that failed is
/// not read again.
struct BitmapFonts {
    std::map<std::string, std::weak_ptr<BitmapFont>> shared;
    std::set<std::string> failed;
};

// Returns null if the description cannot be read, is malformed or names a page that does not load.
// Only a complete font, picture included, gets out.
std::shared_ptr<BitmapFont> readBitmapFont(const std::string& file) {
    const std::optional<std::string> description = readFile(file);
    if (!description) return nullptr;
    try {
        const auto font = std::make_shared<BitmapFont>(*description);
        return font->loadPage(std::filesystem::path(file).parent_path()) ? font : nullptr;
    } catch (const Malformed& error) {
        logError("%s: %s", file.c_str(), error.what());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<Font> Font::bitmap(const std::string& file) {
    BitmapFonts& fonts = immortal<BitmapFonts>();
    if (fonts.failed.contains(file)) return nullptr;
    // Creates an empty entry on first use. The reference stays valid because a map does not move
    // its elements.
    std::weak_ptr<BitmapFont>& cached = fonts.shared[file];
    // An entry whose last label has gone no longer locks, so the font is read anew and the same
    // entry filled again.
    if (const auto font = cached.lock()) return font;

    const auto font = readBitmapFont(file);
    // Remembers each kind of failure alike, so a file that turns up later under this name is not
    // picked up.
    if (!font) fonts.failed.insert(file);
    // Only a weak reference is kept, so the caller's pointer is what holds the font alive.
    cached = font;
    return font;
}

}  // namespace engine
