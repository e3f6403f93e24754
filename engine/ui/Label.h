#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Text in a system font, a bitmap font or a character atlas.
///
/// A label is as large as its text until it is given a box. The text wraps at the box's width. Where the box
/// also has a height, too long a text shrinks a little, and what still does not fit gives way to "...".
class Label : public Widget {
public:
    /// The faces are "Play", "Play Bold" and "Arial"; the size is in units.
    static Ref<Label> system(std::string text, std::string_view face, float size, float outline = 0);
    static Ref<Label> bitmap(std::string text, const std::string& fontFile);
    /// The picture holds cells of one size, in the order of the characters from `first` on.
    static Ref<Label> atlas(std::string text, const std::string& picture, Size cell, char first);

    explicit Label(std::shared_ptr<Font> font = nullptr, std::string text = {});

    const std::string& getText() const { return text_; }
    void setText(std::string text);
    void setNumber(int number) { setText(std::to_string(number)); }

    /// A side of 0 follows the text.
    void setBox(Size box);
    void setContentSize(Size size) override { setBox(size); }
    void setAlignment(TextAlign align, VerticalAlign vertical = VerticalAlign::Middle);
    /// Without wrapping, a line that is too long for the box shrinks and is then cut short.
    void setWrapping(bool wrapping);

    /// Colours the letters alone, where `setColor` also tints their outline and the label's children.
    void setTextColor(Color color) { textColor_ = color; }
    void setOutlineColor(Color color) { outlineColor_ = color; }
    /// A copy of the text in this colour, a little lower.
    void setShadowColor(Color color) { shadowColor_ = color; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void arrange();
    void drawGlyphs(Renderer& renderer, const Transform& transform, GlyphLayer layer, Color color) const;

    std::shared_ptr<Font> font_;
    std::string text_;
    TextBox box_;
    TextLayout layout_;
    Color textColor_ = kWhite;
    Color outlineColor_ = kBlack;
    Color shadowColor_ = kBlack.withAlpha(0);
};

}  // namespace engine
