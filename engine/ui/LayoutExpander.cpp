/*
 * Turns a layout as written into a plain one, where each widget is an object with its kind, its
 * fields and its children. `expandOne` writes one widget and hands its children to `expandInto`,
 * which calls it back once for each repetition. On the way down, parameters gather in a map that
 * each level copies and adds to, and `substitute` puts them into the fields. Whatever is too deep,
 * too large or malformed throws a `JsonError`.
 */
#include "engine/ui/LayoutExpander.h"

#include <algorithm>
#include <list>
#include <map>

#include "engine/io/Json.h"
#include "engine/ui/LayoutStyles.h"

namespace engine {
namespace {

using rapidjson::Value;

/// Styles may hold each other and repetitions multiply, so a small file could describe any amount.
constexpr int kDeepest = 24;
// Counted in bytes of values and text, over one whole layout.
constexpr std::size_t kBudget = 2'000'000;

// A field "$name" sets the parameter that texts use as "{name}".
constexpr char kParameterMark = '$';
// These fields steer the expansion and are not copied to the result.
constexpr std::string_view kInstructions[] = {"repeat", "first",  "step", "columns",
                                              "styles", "import", "art"};

using Parameters = std::map<std::string, const Value*, std::less<>>;

class Expander {
public:
    Expander(const LayoutStyles& styles, rapidjson::Document& result)
        : styles_(styles), memory_(result.GetAllocator()) {}

    // The root goes straight to `expandOne`, so a `repeat` on it has no effect.
    Value expandRoot(const Json& source) { return expandOne(styles_.describe({source}), {}, 0); }

private:
    /// Appends a widget to a list, as often as it is repeated.
    void expandInto(Value& list, const Json& source, const Parameters& outer, int depth) {
        const WidgetDescription description = styles_.describe({source});
        if (!description["repeat"]) {
            list.PushBack(expandOne(description, outer, depth), memory_);
            return;
        }
        const auto instruction = [&](const char* key) {
            // The instructions see only the outer parameters, as `n` does not exist yet. The value
            // is kept because a `Json` merely points to it, and an absent one gives the default
            // below.
            return description[key] ? Json(&keep(substitute(description[key], outer))) : Json();
        };
        // `repeat` is either a count or a list of variants, each of which is combined with the
        // widget's own description.
        const bool listed = description["repeat"].isArray();
        const std::vector<Json> variants = listed ? description["repeat"].elements() : std::vector<Json>();
        const int count = listed ? static_cast<int>(variants.size()) : instruction("repeat").integer();
        const int first = instruction("first").integer(1);
        const int columns = instruction("columns").integer(0);
        const Vec2 step = instruction("step").vec2(Vec2(0));

        for (int i = 0; i < count; ++i) {
            Parameters parameters = outer;
            parameters["n"] = &keep(Value(first + i));
            Value copy =
                expandOne(listed ? styles_.describe({variants[i], source}) : description, parameters, depth);
            // With 3 columns, copy 4 falls in column 1 of row 1, so a step of (50, -40) shifts it
            // by (50, -40). Without columns it would be shifted by (200, -160).
            const Vec2 shift = step * (columns > 0 ? Vec2(i % columns, i / columns) : Vec2(i));
            Value pair(rapidjson::kArrayType);
            copy.AddMember("shift", pair.PushBack(shift.x, memory_).PushBack(shift.y, memory_), memory_);
            list.PushBack(copy, memory_);
        }
    }

    Value expandOne(const WidgetDescription& description, const Parameters& outer, int depth) {
        if (depth > kDeepest) throw JsonError("widgets are nested too deeply");
        Parameters parameters = outer;
        for (const auto& [key, value] : description.fields) {
            // Values are filled in from `outer`, not from the map being built, so parameters of
            // one widget cannot use each other and their order does not matter. An inner one hides
            // an outer one of the same name.
            if (key.starts_with(kParameterMark)) parameters[key.substr(1)] = &keep(substitute(value, outer));
        }
        Value widget(rapidjson::kObjectType);
        widget.AddMember("is", text(description.kind), memory_);
        for (const auto& [key, value] : description.fields) {
            if (key.starts_with(kParameterMark) || std::ranges::count(kInstructions, key) > 0) continue;
            widget.AddMember(text(key), substitute(value, parameters), memory_);
        }
        Value children(rapidjson::kArrayType);
        for (const Json& child : description.children) expandInto(children, child, parameters, depth + 1);
        widget.AddMember("children", children, memory_);
        return widget;
    }

    /// A copy of a value in which every "{name}" stands replaced.
    Value substitute(const Json& value, const Parameters& parameters) {
        if (value.isString()) return substituteText(value, parameters);
        if (value.isObject()) value.fail("should not be an object");
        spend(sizeof(Value));
        if (!value.isArray()) return Value(*value.raw(), memory_);
        Value list(rapidjson::kArrayType);
        for (const Json& element : value.elements()) list.PushBack(substitute(element, parameters), memory_);
        return list;
    }

    // Copies the text piece by piece. For "enemy_{n}.png" with n = 3 the first round adds
    // "enemy_3" and goes on at index 9, and the rest follows after the loop.
    Value substituteText(const Json& value, const Parameters& parameters) {
        const std::string source = value.string();
        std::string result;
        std::size_t done = 0;
        for (std::size_t open; (open = source.find('{', done)) != std::string::npos;) {
            const std::size_t close = source.find('}', open);
            // A brace that is not closed stays as plain text.
            if (close == std::string::npos) break;
            const std::string name = source.substr(open + 1, close - open - 1);
            const auto found = parameters.find(name);
            if (found == parameters.end()) value.fail("uses the unknown parameter {" + name + '}');
            const Json parameter(found->second);
            // A parameter that is the whole text keeps its type.
            const bool whole = open == 0 && close + 1 == source.size();
            // "{n}" alone thus gives the number 3, not the text "3". Kept values were filled in
            // when they were stored, so no parameters are passed.
            if (whole && !parameter.isString()) return substitute(parameter, {});
            const std::string piece =
                parameter.isNumber() ? std::to_string(parameter.integer()) : parameter.string();
            spend(piece.size());
            result += source.substr(done, open - done) + piece;
            done = close + 1;
        }
        return text(result + source.substr(done));
    }

    Value text(const std::string& content) {
        spend(sizeof(Value) + content.size());
        return Value(content.data(), static_cast<rapidjson::SizeType>(content.size()), memory_);
    }

    const Value& keep(Value value) { return parameterValues_.emplace_back(std::move(value)); }

    void spend(std::size_t bytes) {
        if ((spent_ += bytes) > kBudget) throw JsonError("describes too much");
    }

    const LayoutStyles& styles_;
    rapidjson::Document::AllocatorType& memory_;
    // A list, because `Parameters` holds pointers to its elements, and a vector would move them as
    // it grows.
    std::list<Value> parameterValues_;
    std::size_t spent_ = 0;
};

}  // namespace

std::shared_ptr<const rapidjson::Document> expandLayout(const std::string& path) {
    std::shared_ptr<rapidjson::Document> result;
    readJson(path, [&result](const Json& layout) {
        LayoutStyles styles;
        if (!styles.gatherFor(layout)) return;
        const auto document = std::make_shared<rapidjson::Document>();
        // The values are allocated from the document's own allocator, so they live exactly as long
        // as it does. The cast assigns just the root value.
        static_cast<Value&>(*document) = Expander(styles, *document).expandRoot(layout);
        // Set last, so an expansion that throws midway leaves the result null.
        result = document;
    });
    return result;
}

}  // namespace engine
