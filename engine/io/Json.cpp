/*
 * Hands parsed rapidjson values to readers as light handles that know their key and depth, so that
 * a mismatch becomes one logged line. `parseJson` owns the document while the reader's callback
 * runs; steps down go through `child`, and failed expectations through `fail`, whose exception
 * ends up back in `parseJson`. An absent value is a null pointer: lookups pass it on, and it
 * throws only when something is required of it.
 */
#include "engine/io/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Readers recurse, so nesting has a limit.
constexpr int kMaxDepth = 64;
/// No length, time or count in a resource comes near this, and below it sums and conversions are safe.
constexpr double kMaxMagnitude = 1e6;

// The length is passed along because a JSON string may contain a zero byte, where a plain C string
// would end.
std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

}  // namespace

bool Json::isNumber() const {
    return value_ && value_->IsNumber();
}

bool Json::isString() const {
    return value_ && value_->IsString();
}

bool Json::isArray() const {
    return value_ && value_->IsArray();
}

bool Json::isObject() const {
    return value_ && value_->IsObject();
}

// Looking into an absent value gives another absent one under the new key. So if "a" is missing,
// reading a number from `json["a"]["b"]` complains about "b".
Json Json::operator[](std::string_view key) const {
    if (!value_) return child(nullptr, key);
    if (!isObject()) fail("should be an object");
    const auto member = value_->FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), key.size())));
    return child(member == value_->MemberEnd() ? nullptr : &member->value, key);
}

std::vector<Json> Json::elements() const {
    if (!value_) return {};
    if (!isArray()) fail("should be a list");
    std::vector<Json> elements;
    // Elements have no key of their own and take the list's, so a bad entry in "sizes" is reported
    // as "sizes".
    for (const auto& element : value_->GetArray()) elements.push_back(child(&element, key_));
    return elements;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    if (!value_) return {};
    if (!isObject()) fail("should be an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : value_->GetObject()) {
        const std::string key = textOf(member.name);
        members.emplace_back(key, child(&member.value, key));
    }
    return members;
}

float Json::number() const {
    if (!isNumber()) fail("should be a number");
    // The check is on the double, before precision is lost. Whole numbers up to the limit of 1e6
    // lie below 2^24, so a float holds them exactly and `integer` can build on this method.
    if (std::abs(value_->GetDouble()) > kMaxMagnitude) fail("is too large");
    return static_cast<float>(value_->GetDouble());
}

int Json::integer() const {
    const float value = number();
    // 2.0 passes as 2, while 2.5 throws.
    if (value != std::trunc(value)) fail("should be a whole number");
    return static_cast<int>(value);
}

bool Json::boolean() const {
    if (!value_ || !value_->IsBool()) fail("should be true or false");
    return value_->GetBool();
}

std::string Json::string() const {
    if (!isString()) fail("should be a text");
    return textOf(*value_);
}

Vec2 Json::vec2() const {
    if (isNumber()) return Vec2(number());
    const std::vector<Json> parts = elements();
    if (parts.size() != 2) fail("should be [x, y]");
    return {parts[0].number(), parts[1].number()};
}

Color Json::color() const {
    const std::optional<Color> color = Color::parse(string());
    if (!color) fail("should be a colour such as #ff8800");
    return *color;
}

void Json::fail(const std::string& reason) const {
    throw JsonError((key_.empty() ? "the content" : '"' + key_ + '"') + ' ' + reason);
}

Json Json::child(const rapidjson::Value* value, std::string_view key) const {
    // The root has depth 0, so values down to depth 64 can be reached, and stepping into one of
    // those throws.
    if (depth_ == kMaxDepth) fail("is nested too deeply");
    Json child(value);
    child.key_ = key;
    child.depth_ = depth_ + 1;
    return child;
}

bool readJson(const std::string& path, const std::function<void(const Json&)>& read) {
    const std::optional<std::string> text = readFile(path);
    return text && parseJson(path, *text, read);
}

bool parseJson(const std::string& name, std::string_view text, const std::function<void(const Json&)>& read) {
    // The iterative parser doesn't recurse, so deeply nested text can't exhaust the call stack
    // before the depth limit of `child` comes into play.
    constexpr unsigned kFlags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;
    rapidjson::Document document;
    if (document.Parse<kFlags>(text.data(), text.size()).HasParseError()) {
        // The line number is the count of line breaks before the error plus one: after two breaks
        // it is 3.
        const std::string_view before = text.substr(0, document.GetErrorOffset());
        logError("%s:%td: %s", name.c_str(), std::ranges::count(before, '\n') + 1,
                 rapidjson::GetParseError_En(document.GetParseError()));
        return false;
    }
    try {
        // `read` may have handled part of the content before it throws, so false doesn't mean that
        // nothing was taken over.
        read(Json(&document));
        return true;
    } catch (const JsonError& error) {
        logError("%s: %s", name.c_str(), error.what());
        return false;
    }
}

}  // namespace engine
