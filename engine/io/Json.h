#pragma once

#include <rapidjson/fwd.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Thrown by a reader that finds a resource malformed, and caught by `readJson`.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value of a JSON resource, or the absence of one. Asking it for what it is not throws a JsonError that
/// says where, so a reader states the shape that it expects and needs no checks of its own.
class Json {
public:
    Json() = default;
    explicit Json(const rapidjson::Value* value) : value_(value) {}

    /// Whether the value is there.
    explicit operator bool() const { return value_ != nullptr; }
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    /// A member of an object. It is absent when the object lacks it or is absent itself.
    Json operator[](std::string_view key) const;
    /// These two are empty for an absent value.
    std::vector<Json> elements() const;
    std::vector<std::pair<std::string, Json>> members() const;

    float number() const;
    int integer() const;
    bool boolean() const;
    std::string string() const;
    /// [x, y], or one number for both.
    Vec2 vec2() const;
    /// "#rrggbb" or "#rrggbbaa".
    Color color() const;

    // The same, for a value that may be left out.
    float number(float fallback) const { return value_ ? number() : fallback; }
    int integer(int fallback) const { return value_ ? integer() : fallback; }
    bool boolean(bool fallback) const { return value_ ? boolean() : fallback; }
    std::string string(const std::string& fallback) const { return value_ ? string() : fallback; }
    Vec2 vec2(Vec2 fallback) const { return value_ ? vec2() : fallback; }
    Color color(Color fallback) const { return value_ ? color() : fallback; }

    /// Rejects the resource, naming this value's key.
    [[noreturn]] void fail(const std::string& reason) const;

    const rapidjson::Value* raw() const { return value_; }

private:
    Json child(const rapidjson::Value* value, std::string_view key) const;

    const rapidjson::Value* value_ = nullptr;
    std::string key_;
    int depth_ = 0;
};

/// Parses a resource file (comments and trailing commas allowed) and hands it to `read`; the values are good
/// only during that call. A missing or malformed file logs one error that names it, and gives false.
bool readJson(const std::string& path, const std::function<void(const Json&)>& read);

/// The same for a text that is at hand; `name` is for the log.
bool parseJson(const std::string& name, std::string_view text, const std::function<void(const Json&)>& read);

}  // namespace engine
