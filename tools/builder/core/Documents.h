#pragma once

#include <rapidjson/document.h>
#include <tinyxml2.h>

#include <memory>

#include "core/Files.h"
#include "core/SourceError.h"

namespace builder {

/// Throws unless the file is well-formed and has a root element.
std::unique_ptr<tinyxml2::XMLDocument> readXml(const fs::path& file);

/// A JSON object read from a source, which may hold comments and trailing commas.
class JsonSource {
public:
    explicit JsonSource(const fs::path& file);

    rapidjson::Document& root() { return root_; }

    /// Where a string of the source, or a member's name, was written.
    Place placeOf(const rapidjson::Value& string) const;

    /// Plain, compact JSON.
    Bytes text() const;

private:
    Place placeAt(std::size_t offset) const;

    fs::path file_;
    std::string original_;
    std::string parsed_;  // The document's strings point into it, which tells where they stood.
    rapidjson::Document root_;
};

}  // namespace builder
