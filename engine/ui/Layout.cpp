/*
 * Builds a tree of widgets from an expanded layout. `loadLayout` takes the document from the
 * cache, and `build` makes each widget, then places, colours and animates it before it goes on to
 * the children. That order matters, since placing needs the size, a pulse needs the opacity and
 * children measure themselves against their parent. A `JsonError` from any depth ends the whole
 * build and is caught in `loadLayout`.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/actions/Actions.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Screen.h"
#include "engine/ui/LayoutExpander.h"
#include "engine/ui/WidgetKinds.h"

namespace engine {
namespace {

using Expanded = std::shared_ptr<const rapidjson::Document>;

/// Some layouts are loaded for every enemy or every row of a list, so each is expanded only once. Null marks
/// one that failed.
using LayoutCache = std::map<std::string, Expanded>;

/// The fields that size and place a widget along one axis.
struct Axis {
    int index;
    const char* length;
    const char* fromCenter;
    const char* fromStart;
    const char* fromEnd;
};
constexpr Axis kAcross{0, "width", "x", "left", "right"};
constexpr Axis kUp{1, "height", "y", "bottom", "top"};

// Keeps a period of 0 from giving an endless action that takes no time.
constexpr float kShortestPeriod = 0.05f;
constexpr std::uint8_t kPulseOpacity = 90;
constexpr float kBobHeight = 6;

/// Nothing when the layout leaves the length to the widget.
std::optional<float> lengthOf(WidgetFields& fields, const Axis& axis, float parent) {
    Json length = fields[axis.length];
    const Json size = fields["size"];
    // Two edges outrank a given length: left 20 and right 30 in a parent of 300 give 250.
    if (fields[axis.fromStart] && fields[axis.fromEnd]) {
        return std::max(parent - fields[axis.fromStart].number() - fields[axis.fromEnd].number(), 0.0f);
    }
    if (!length && size.isArray() && size.elements().size() != 2) size.fail("should be [width, height]");
    // A `size` that is not an array serves both axes, so 40 means 40 by 40.
    if (!length) length = size.isArray() ? size.elements()[axis.index] : size;
    if (!length) return std::nullopt;
    if (length.isString() && length.string() == "full") return parent;
    // A negative length is what to leave free: -20 in a parent of 300 gives 280.
    return length.number() < 0 ? std::max(parent + length.number(), 0.0f) : length.number();
}

void resize(Widget& widget, WidgetFields& fields, Size parent, bool isRoot) {
    const std::optional<float> width = lengthOf(fields, kAcross, parent.width);
    const std::optional<float> height = lengthOf(fields, kUp, parent.height);
    // Setting even the present size would stop an `ImageView` from following its picture, so a
    // widget without lengths is left alone.
    if (!width && !height && !isRoot) return;
    // A label's open side goes on following its text.
    const Size fallback = isRoot ? parent : dynamic_cast<Label*>(&widget) ? Size{} : widget.getContentSize();
    widget.setContentSize({width.value_or(fallback.width), height.value_or(fallback.height)});
}

Vec2 anchorOf(WidgetFields& fields, Vec2 fallback) {
    if (!fields["anchor"].isString()) return fields["anchor"].vec2(fallback);
    return fields.choice<Vec2>("anchor", {{"center", kAnchorCenter},
                                          {"left", kAnchorLeft},
                                          {"right", kAnchorRight},
                                          {"top", {0.5f, 1}},
                                          {"bottom", kAnchorBottom},
                                          {"top-left", {0, 1}},
                                          {"top-right", kAnchorTopRight},
                                          {"bottom-left", kAnchorBottomLeft},
                                          {"bottom-right", {1, 0}}});
}

void place(Widget& widget, WidgetFields& fields, Size parent, bool isRoot) {
    widget.setAnchorPoint(anchorOf(fields, isRoot ? kAnchorBottomLeft : kAnchorCenter));
    // The distance from the widget's lower left corner to its anchor, which is right only once the
    // widget has its size.
    const Vec2 anchorInside = widget.getAnchorPoint() * widget.getContentSize().toVec2();
    Vec2 position = fields["at"].vec2(isRoot ? Vec2(0) : parent.center());
    // Later lines win: an offset from the centre replaces `at`, the end edge replaces that, and
    // the start edge comes last.
    for (const Axis& axis : {kAcross, kUp}) {
        float& along = position[axis.index];
        const float span = parent.toVec2()[axis.index];
        const Json start = fields[axis.fromStart];
        const Json end = fields[axis.fromEnd];
        if (const Json offset = fields[axis.fromCenter]) along = span / 2 + offset.number();
        if (end) along = span - end.number();
        // Between two edges the anchor is allowed for. With left 20, right 30, a width of 250 and
        // a centred anchor, x is 20 + 125 = 145. With one edge alone, the anchor itself stands at
        // that distance.
        if (start) along = start.number() + (end ? anchorInside[axis.index] : 0);
    }
    widget.setPosition(position + fields["shift"].vec2(Vec2(0)));
}

void setLook(Widget& widget, WidgetFields& fields) {
    widget.setVisible(fields["visible"].boolean(true));
    widget.setScale(fields["scale"].vec2(Vec2(1)));
    widget.setRotation(fields["rotation"].number(0));
    widget.setColor(fields["color"].color(kWhite));
    // Turns 0 to 1 into a byte, so 0.5 becomes 128. Values outside are clamped first.
    widget.setOpacity(std::lround(std::clamp(fields["opacity"].number(1), 0.0f, 1.0f) * 255));
    widget.setAvailable(fields["available"].boolean(true));
    // Without the field a widget keeps its own default. A `Button` turned touches on in its
    // constructor.
    if (const Json touch = fields["touch"]) widget.setTouchEnabled(touch.boolean());
}

void animate(Widget& widget, WidgetFields& fields) {
    const auto periodOf = [](const Json& field) {
        return std::max(std::abs(field.number()), kShortestPeriod);
    };
    if (const Json spin = fields["spin"]) {
        // The sign gives the direction and the size the period: -4 is a turn of -360 over a period
        // of 4.
        widget.runAction(act::forever(act::rotateBy(periodOf(spin), std::copysign(360, spin.number()))));
    }
    if (const Json pulse = fields["pulse"]) {
        const float half = periodOf(pulse) / 2;
        // The pulse returns to the opacity that `setLook` gave. A widget at 128 fades to 128 * 90
        // / 255 = 45 and back.
        const std::uint8_t full = widget.getOpacity();
        widget.runAction(act::forever(
            act::sequence({act::fadeTo(half, full * kPulseOpacity / 255), act::fadeTo(half, full)})));
    }
    if (const Json bob = fields["bob"]) {
        const float half = periodOf(bob) / 2;
        widget.runAction(act::forever(
            act::sequence({act::moveBy(half, {0, kBobHeight}), act::moveBy(half, {0, -kBobHeight})})));
    }
}

Ref<Widget> build(const Expanded& layout, const Json& source, Size parent);

void addChildren(Widget& widget, const Expanded& layout, const Json& children) {
    auto* list = dynamic_cast<ListView*>(&widget);
    for (const Json& source : children.elements()) {
        // Rows of a list measure themselves against the list, other children against the content
        // widget that holds them.
        const Ref<Widget> child = build(layout, source, (list ? widget : widget.content()).getContentSize());
        if (list) {
            list->addRow(child);
        } else {
            widget.content().addChild(child, source["z"].integer(0));
        }
    }
}

Ref<Widget> build(const Expanded& layout, const Json& source, Size parent) {
    // The document is itself the root value, so comparing addresses tells the root from a child.
    // This still holds when a recipe builds a child again.
    const bool isRoot = source.raw() == layout.get();
    WidgetFields fields(source);
    Ref<Widget> widget = makeWidget(fields, [&](Widget& made) { resize(made, fields, parent, isRoot); });
    widget->setName(fields["name"].string(""));
    widget->setTag(fields["tag"].integer(Node::kNoTag));
    place(*widget, fields, parent, isRoot);
    setLook(*widget, fields);
    animate(*widget, fields);
    addChildren(*widget, layout, fields["children"]);
    fields["z"];  // The parent reads it.
    // Fields that nothing has read are refused here, so each reader must have run before this
    // line.
    fields.rejectUnread();
    // The recipe shares ownership of the document, because `source` only points into it. It
    // therefore works even after `forgetLayouts`.
    widget->setRecipe([layout, source, parent] { return build(layout, source, parent); });
    return widget;
}

// The reference points into the cache. Other layouts may be added meanwhile, as a map does not
// move its entries, but `forgetLayouts` ends it.
const Expanded& expanded(const std::string& path) {
    // The new entry starts as null and stays so if the expansion fails, which is how a failure is
    // remembered.
    const auto [entry, isNew] = immortal<LayoutCache>().try_emplace(path);
    if (isNew) entry->second = expandLayout(path);
    return entry->second;
}

void listPictures(const Json& widget, std::vector<std::string>& pictures) {
    const Json picture = widget["picture"];
    if (picture.isString() && !picture.string().empty()) pictures.push_back(picture.string());
    for (const Json& child : widget["children"].elements()) listPictures(child, pictures);
}

}  // namespace

void readLayout(const std::string& path) {
    expanded(path);
}

void preloadLayout(const std::string& path, std::function<void()> done) {
    std::vector<std::string> pictures;
    // A layout that failed leaves the list empty, and `done` is still passed on.
    if (const Expanded& layout = expanded(path)) listPictures(Json(layout.get()), pictures);
    SpriteFrameCache::instance().preloadAll(pictures, std::move(done));
}

Ref<Widget> loadLayout(const std::string& path) {
    const Expanded& layout = expanded(path);
    if (!layout) return nullptr;
    try {
        Ref<Widget> root = build(layout, Json(layout.get()), visibleSize());
        if (root->getName().empty()) root->setName(path);
        return root;
    } catch (const JsonError& error) {
        logError("%s: %s", path.c_str(), error.what());
        return nullptr;
    }
}

// Widgets built earlier keep their documents through their recipes.
void forgetLayouts() {
    immortal<LayoutCache>().clear();
}

}  // namespace engine
