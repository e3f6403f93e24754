/*
 * Reads XML and JSON sources whole and turns a parser's complaint into a SourceError with file and
 * line. JsonSource keeps two copies of the text: the parser rewrites one in place and leaves its
 * strings there, and the other stays as written for counting lines. A string starts at the same
 * offset in both, which is how placeOf finds its line.
 */
#include "core/Documents.h"

#include <rapidjson/error/en.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace builder {

std::unique_ptr<tinyxml2::XMLDocument> readXml(const fs::path& file) {
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    const Bytes text = readFile(file);
    if (document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        // The line can be 0 when the parser has none to name, while places count from 1.
        throw SourceError({file, std::max(1, document->ErrorLineNum())},
                          std::string("malformed XML (") + document->ErrorName() + ")");
    }
    if (!document->RootElement()) throw SourceError({file}, "there is no root element");
    return document;
}

JsonSource::JsonSource(const fs::path& file) : file_(file), original_(readFile(file)), parsed_(original_) {
    root_.ParseInsitu<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag |
                      rapidjson::kParseFullPrecisionFlag>(parsed_.data());
    if (root_.HasParseError()) {
        throw SourceError(placeAt(root_.GetErrorOffset()),
                          rapidjson::GetParseError_En(root_.GetParseError()));
    }
    if (!root_.IsObject()) throw SourceError({file}, "expected a JSON object");
}

// Holds only for strings the parser left in parsed_; one put in later has its characters
// elsewhere.
Place JsonSource::placeOf(const rapidjson::Value& string) const {
    return placeAt(static_cast<std::size_t>(string.GetString() - parsed_.data()));
}

Place JsonSource::placeAt(std::size_t offset) const {
    const auto breaks = std::ranges::count(std::string_view(original_).substr(0, offset), '\n');
    return {file_, static_cast<int>(breaks) + 1};
}

Bytes JsonSource::text() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    root_.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace builder
