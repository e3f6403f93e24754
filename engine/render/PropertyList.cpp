/*
 * Reads XML property lists through tinyxml2 and checks the type of each value when it is asked
 * for. readPropertyList parses the file and passes the top element to a callback, which walks down
 * through entries(). A mismatch anywhere throws Malformed, which ends the walk and becomes one log
 * line. A Property only points into the parsed document, so none may be kept after the callback
 * returns.
 */
#include "engine/render/PropertyList.h"

#include <tinyxml2.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// No length, time or count in a resource comes near this, and below it sums and products stay finite.
constexpr float kMaxMagnitude = 1e6;

bool is(const tinyxml2::XMLElement& element, std::string_view type) {
    return element.Name() == type;
}

std::string textOf(const tinyxml2::XMLElement& element) {
    // GetText gives null for an empty element, from which no string may be made.
    return element.GetText() ? element.GetText() : "";
}

}  // namespace

std::string Property::text() const {
    if (!is(*element_, "string") && !is(*element_, "real") && !is(*element_, "integer")) {
        reject("must be a string or a number");
    }
    return textOf(*element_);
}

std::vector<float> Property::numbers(std::size_t fewest, std::size_t most) const {
    std::istringstream words(text());
    // A global locale with a decimal comma would otherwise misread "0.5".
    words.imbue(std::locale::classic());
    std::vector<float> values;
    // Skipping spaces before testing for the end lets "3 4 " yield two numbers instead of a failed
    // third. "3,4" is rejected at the comma.
    while (!words.eof() && !(words >> std::ws).eof()) {
        if (!(words >> values.emplace_back())) reject("holds something that is no number");
        if (std::abs(values.back()) > kMaxMagnitude) reject("is too large");
    }
    if (values.size() < fewest || values.size() > most) reject("has the wrong count of numbers");
    return values;
}

bool Property::flag() const {
    if (!is(*element_, "true") && !is(*element_, "false")) reject("must be <true/> or <false/>");
    return is(*element_, "true");
}

std::vector<Property> Property::entries() const {
    if (!is(*element_, "dict")) reject("must be a dictionary");
    std::vector<Property> found;
    // Keys and values are siblings, so each step moves on by two elements. A last key without a
    // value is rejected, and an empty dictionary gives no entries.
    for (const auto* key = element_->FirstChildElement(); key;) {
        const auto* value = key->NextSiblingElement();
        if (!is(*key, "key") || !value) reject("must hold keys and values by turns");
        found.emplace_back(textOf(*key), *value);
        key = value->NextSiblingElement();
    }
    return found;
}

void Property::reject(const std::string& reason) const {
    throw Malformed(format("line %d: \"%s\" %s", element_->GetLineNum(), key_.c_str(), reason.c_str()));
}

bool readPropertyList(const std::string& file, const std::function<void(const Property&)>& read) {
    const auto content = readFile(file);
    if (!content) return false;
    try {
        tinyxml2::XMLDocument document;
        if (document.Parse(content->data(), content->size()) != tinyxml2::XML_SUCCESS) {
            throw Property::Malformed(format("line %d: not well-formed XML", document.ErrorLineNum()));
        }
        // The handle passes null along, so a missing root or an empty one ends in the test below.
        const auto* top =
            tinyxml2::XMLConstHandle(document).FirstChildElement("plist").FirstChildElement().ToElement();
        if (!top) throw Property::Malformed("not a property list");
        read(Property("plist", *top));
        return true;
    } catch (const Property::Malformed& fault) {
        // The document is gone by now, but the fault carries its own text. Other exceptions pass
        // through.
        logError("%s: %s", file.c_str(), fault.what());
        return false;
    }
}

std::string pathBeside(const std::string& file, const std::string& neighbour) {
    // Works on the text alone, without the disk: "maps/a.plist" and "../img/b.png" give
    // "img/b.png".
    return std::filesystem::path(file).replace_filename(neighbour).lexically_normal();
}

}  // namespace engine
