#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace engine {

/// A widget as its own fields and its styles describe it together.
struct WidgetDescription {
    /// Absent when the widget has no such field.
    Json operator[](const std::string& key) const;

    std::string kind;
    std::map<std::string, Json> fields;
    std::vector<Json> children;
};

/// The styles that one layout can name.
class LayoutStyles {
public:
    /// Takes the shared styles, those of the files that the layout imports, and its own, the later winning.
    /// False when a file is bad, which is logged. The layout must outlive this object.
    bool gatherFor(const Json& layout);

    /// Merges sources, the first winning, with the styles that they name. Throws JsonError.
    WidgetDescription describe(std::initializer_list<Json> sources) const;

private:
    bool addFile(const std::string& path);
    void add(const Json& styles);

    std::map<std::string, Json> styles_;
};

}  // namespace engine
