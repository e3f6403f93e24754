#include "engine/ui/LayoutStyles.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Immortal.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr const char* kSharedStyles = "ui/styles.json";
constexpr int kLongestChain = 16;

/// Ways to say the same thing. A widget that uses one of them sets aside all that its style says of it.
constexpr std::array<std::string_view, 3> kAlternatives[] = {
    {"x", "left", "right"},
    {"y", "top", "bottom"},
    {"font", "bitmapFont", "atlas"},
};

bool isSettled(const std::map<std::string, Json>& fields, std::string_view key) {
    const auto has = [&fields](std::string_view name) { return fields.contains(std::string(name)); };
    for (const auto& alternatives : kAlternatives) {
        if (std::ranges::count(alternatives, key) > 0) return std::ranges::any_of(alternatives, has);
    }
    return has(key);
}

/// Adds what the description does not say yet. The source's children go beneath those that it has.
void underlay(WidgetDescription& description, const Json& source) {
    std::map<std::string, Json> added;
    for (const auto& [key, value] : source.members()) {
        if (key != "is" && key != "children" && !isSettled(description.fields, key)) added[key] = value;
    }
    description.fields.merge(added);
    const std::vector<Json> children = source["children"].elements();
    description.children.insert(description.children.begin(), children.begin(), children.end());
}

/// Reading a value to its end makes sure that it is not nested too deeply to be copied.
void walk(const Json& value) {
    if (value.isArray()) std::ranges::for_each(value.elements(), walk);
    if (!value.isObject()) return;
    for (const auto& member : value.members()) walk(member.second);
}

/// Every layout may import the same files, so each is read once. Null marks one that failed.
const rapidjson::Document* styleFile(const std::string& path) {
    const auto [entry, isNew] =
        immortal<std::map<std::string, std::unique_ptr<rapidjson::Document>>>().try_emplace(path);
    std::unique_ptr<rapidjson::Document>& file = entry->second;
    if (!isNew) return file.get();
    readJson(path, [&file](const Json& styles) {
        if (!styles.isObject()) styles.fail("should be an object");
        walk(styles);
        file = std::make_unique<rapidjson::Document>();
        file->CopyFrom(*styles.raw(), file->GetAllocator());
    });
    return file.get();
}

}  // namespace

Json WidgetDescription::operator[](const std::string& key) const {
    const auto found = fields.find(key);
    return found == fields.end() ? Json() : found->second;
}

bool LayoutStyles::gatherFor(const Json& layout) {
    if (fileExists(kSharedStyles) && !addFile(kSharedStyles)) return false;
    for (const Json& path : layout["import"].elements()) {
        if (!addFile(path.string())) return false;
    }
    add(layout["styles"]);
    return true;
}

WidgetDescription LayoutStyles::describe(std::initializer_list<Json> sources) const {
    WidgetDescription description;
    for (const Json& source : sources) {
        underlay(description, source);
        if (description.kind.empty()) description.kind = source["is"].string("");
    }
    if (description.kind.empty()) {
        description.kind = description["picture"] ? "image" : description["text"] ? "label" : "panel";
    }
    for (int length = 0; styles_.contains(description.kind); ++length) {
        const Json& style = styles_.at(description.kind);
        if (length == kLongestChain) style.fail("is based on itself");
        underlay(description, style);
        // A style without a base is named after a kind of widget, and holds that kind's defaults.
        if (!style["is"]) break;
        description.kind = style["is"].string();
    }
    return description;
}

bool LayoutStyles::addFile(const std::string& path) {
    const rapidjson::Document* file = styleFile(path);
    if (file) add(Json(file));
    return file;
}

void LayoutStyles::add(const Json& styles) {
    for (const auto& [name, style] : styles.members()) styles_[name] = style;
}

}  // namespace engine
