#pragma once

#include <initializer_list>
#include <set>
#include <string_view>
#include <utility>

#include "engine/io/Json.h"

namespace engine {

/// The fields of one widget in an expanded layout. It notes which are read, so that a misspelt one is an
/// error and not a silent default.
class WidgetFields {
public:
    explicit WidgetFields(Json widget) : widget_(std::move(widget)) {}

    Json operator[](const char* key) {
        read_.insert(key);
        return widget_[key];
    }

    /// The meaning of a field that is one of a few words; the first is the default.
    template <class T>
    T choice(const char* key, std::initializer_list<std::pair<std::string_view, T>> meanings) {
        const Json field = (*this)[key];
        for (const auto& [word, meaning] : meanings) {
            if (!field || field.string() == word) return meaning;
        }
        field.fail("cannot be \"" + field.string() + '"');
    }

    void rejectUnread() const {
        for (const auto& [key, value] : widget_.members()) {
            if (!read_.contains(key)) value.fail("means nothing to this " + widget_["is"].string());
        }
    }

private:
    Json widget_;
    std::set<std::string_view> read_;
};

}  // namespace engine
