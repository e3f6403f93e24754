/*
 * Builds a widget from the fields of a layout. makeWidget picks a maker by the word in "is":
 * labels have their own, and the other kinds share makePictured, which sets the skin and the size
 * and then calls the setUp overload for the type. The helpers above them turn groups of fields
 * into skins, fonts and captions. Reading a field also marks it as known in WidgetFields, so some
 * are read even where their value goes unused, lest rejectUnread refuse them.
 */
#include "engine/ui/WidgetKinds.h"

#include <algorithm>

#include "engine/ui/Layout.h"

namespace engine {
namespace {

using Sizer = std::function<void(Widget&)>;

constexpr Color kClear = kBlack.withAlpha(0);
constexpr const char* kDefaultFace = "Play";
constexpr float kDefaultFontSize = 20;

Size toSize(Vec2 v) {
    return {v.x, v.y};
}

/// One number, [across, down] or [left, top, right, bottom].
Insets insetsOf(const Json& slice) {
    // Four numbers stand for themselves. Anything else is read as a pair that serves opposite
    // sides alike: [4, 6] gives left 4, top 6, right 4, bottom 6, and a missing slice gives 0 all
    // round.
    if (slice.isArray() && slice.elements().size() == 4) {
        const std::vector<Json> sides = slice.elements();
        return {sides[0].number(), sides[1].number(), sides[2].number(), sides[3].number()};
    }
    const Vec2 both = slice.vec2(Vec2(0));
    return {both.x, both.y, both.x, both.y};
}

Skin skinOf(WidgetFields& fields, const char* key) {
    // The slice and the blend belong to the widget, not to the key, so all the skins of a button
    // or a checkbox share them.
    const Insets slice = insetsOf(fields["slice"]);
    if (std::min({slice.left, slice.top, slice.right, slice.bottom}) < 0) fields["slice"].fail("is negative");
    return Skin(fields[key].string(""), slice,
                fields.choice<Blend>("blend", {{"normal", Blend::Normal}, {"add", Blend::Add}}));
}

std::shared_ptr<Font> fontOf(WidgetFields& fields) {
    // These three are read before the kind of font is known, so a layout may give them beside a
    // bitmap font or an atlas, which ignore them. A bitmap font wins over an atlas, and an atlas
    // over a system font.
    const std::string face = fields["font"].string(kDefaultFace);
    const float size = fields["fontSize"].number(kDefaultFontSize);
    const float outline = fields["outline"].number(0);
    if (const Json file = fields["bitmapFont"]) return Font::bitmap(file.string());
    if (const Json picture = fields["atlas"]) {
        const std::string first = fields["firstChar"].string("0");
        // The size counts bytes, so a character outside ASCII is refused too: "é" takes two bytes
        // in UTF-8.
        if (first.size() != 1) fields["firstChar"].fail("should be one character");
        return Font::atlas(picture.string(), toSize(fields["cell"].vec2()), first[0],
                           fields["spacing"].number(0));
    }
    return Font::system(face, size, outline);
}

/// A label, or the caption of a button.
Ref<Label> textOf(WidgetFields& fields) {
    // The text may be written as a bare number: 12 becomes the caption "12".
    const Json text = fields["text"];
    Ref<Label> label =
        make<Label>(fontOf(fields), text.isNumber() ? std::to_string(text.integer()) : text.string(""));
    label->setTextColor(fields["textColor"].color(kWhite));
    label->setOutlineColor(fields["outlineColor"].color(kBlack));
    label->setShadowColor(fields["shadow"].color(kClear));
    return label;
}

Ref<Widget> makeLabel(WidgetFields& fields, const Sizer& applySize) {
    const Ref<Label> label = textOf(fields);
    // The first word of each choice is its default, so a label from a layout is centred, although
    // a TextBox by itself starts at Left.
    label->setAlignment(
        fields.choice<TextAlign>(
            "align", {{"center", TextAlign::Center}, {"left", TextAlign::Left}, {"right", TextAlign::Right}}),
        fields.choice<VerticalAlign>("valign", {{"middle", VerticalAlign::Middle},
                                                {"top", VerticalAlign::Top},
                                                {"bottom", VerticalAlign::Bottom}}));
    label->setWrapping(fields["wrap"].boolean(true));
    applySize(*label);
    return label;
}

// makePictured calls setUp for every kind it makes, so an image needs one even though it has no
// fields of its own.
void setUp(ImageView& /*image*/, WidgetFields& /*fields*/) {}

void setUp(Panel& panel, WidgetFields& fields) {
    panel.setFill(fields["fill"].color(kClear));
    // Set only when the layout mentions it, so that a scroll view or a list, which also pass
    // through here, otherwise keep the clipping they were built with.
    if (const Json clip = fields["clip"]) panel.setClipping(clip.boolean());
}

void setUp(Button& button, WidgetFields& fields) {
    button.setPressedSkin(skinOf(fields, "pressed"));
    button.setDimmedSkin(skinOf(fields, "dimmed"));
    const std::string picture = fields["icon"].string("");
    const Ref<ImageView> icon = picture.empty() ? nullptr : ImageView::create(picture);
    // The size is looked up even when there is no icon, so that it counts as read.
    if (const Json size = fields["iconSize"]; size && icon) icon->setContentSize(toSize(size.vec2()));
    // Built even for a button without text, because that reads the font and colour fields; setFace
    // then gets no caption.
    const Ref<Label> caption = textOf(fields);
    button.setFace(icon, fields["text"] ? caption : nullptr);
}

void setUp(CheckBox& box, WidgetFields& fields) {
    box.setSelectedSkin(skinOf(fields, "checked"));
    box.setSelected(fields["selected"].boolean(false));
    if (fields["flips"].boolean(false)) box.flipOnTap();
}

void setUp(ProgressBar& bar, WidgetFields& fields) {
    bar.setTrack(skinOf(fields, "track"));
    bar.setPercent(fields["percent"].number(100));
}

void setUp(ScrollView& view, WidgetFields& fields) {
    using enum ScrollView::Direction;
    // The cast picks the overload for Panel. Without it this function would call itself without
    // end. A list climbs the same way, through ScrollView to Panel.
    setUp(static_cast<Panel&>(view), fields);
    view.setDirection(fields.choice<ScrollView::Direction>(
        "direction", {{"vertical", Vertical}, {"horizontal", Horizontal}}));
    view.setInnerSize(toSize(fields["inner"].vec2(Vec2(0))));
    view.setBarColor(fields["barColor"].color(kClear));
}

void setUp(ListView& list, WidgetFields& fields) {
    setUp(static_cast<ScrollView&>(list), fields);
    list.setSpacing(fields["spacing"].number(0));
}

// A new setUp overload has to stand above this template: it lives in the unnamed namespace, where
// lookup by argument type would not find it later.
template <class T>
Ref<Widget> makePictured(WidgetFields& fields, const Sizer& applySize) {
    const Ref<T> widget = make<T>();
    widget->setSkin(skinOf(fields, "picture"));
    // The size is applied before setUp, so the parts that setUp adds meet a widget that already
    // has its layout size.
    applySize(*widget);
    setUp(*widget, fields);
    return widget;
}

}  // namespace

Ref<Widget> makeWidget(WidgetFields& fields, const Sizer& applySize) {
    using Maker = Ref<Widget> (*)(WidgetFields&, const Sizer&);
    // A widget that does not say what it is becomes a panel, the first entry. An unknown word
    // fails with an error on the field.
    const Maker maker = fields.choice<Maker>("is", {
                                                       {"panel", makePictured<Panel>},
                                                       {"image", makePictured<ImageView>},
                                                       {"label", makeLabel},
                                                       {"button", makePictured<Button>},
                                                       {"checkbox", makePictured<CheckBox>},
                                                       {"bar", makePictured<ProgressBar>},
                                                       {"scroll", makePictured<ScrollView>},
                                                       {"list", makePictured<ListView>},
                                                   });
    return maker(fields, applySize);
}

}  // namespace engine
