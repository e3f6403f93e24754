#pragma once

#include <string>
#include <vector>

#include "core/Files.h"
#include "core/SourceError.h"

namespace builder {

inline constexpr std::string_view kUrlOpening = "url(#";

/// Put before the ids of gradients, filters and all else that `url(#id)` reaches, so that a picture "flame"
/// can be filled with a gradient "flame".
inline constexpr std::string_view kMaterialMark = "material.";

/// An element of an art source, or a run of text in one. Never changes once read, so threads share it.
struct SvgNode {
    std::string tag;  ///< Empty for text.
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<SvgNode> children;
    const fs::path* file = nullptr;
    int line = 1;

    /// Null when the element has no such attribute.
    const std::string* attribute(std::string_view name) const;
    Place place() const { return {*file, line}; }
};

/// One SVG file of the art folder.
class ArtSource {
public:
    explicit ArtSource(fs::path file);
    ArtSource(const ArtSource&) = delete;
    ArtSource& operator=(const ArtSource&) = delete;

    const SvgNode& root() const { return root_; }
    const std::vector<const SvgNode*>& styles() const { return styles_; }

    /// What to copy into a drawing so that it has this id. Where a formula leaves it open which element is
    /// meant, all that might be.
    std::vector<const SvgNode*> definitionsOf(std::string_view id) const;

private:
    void index(const SvgNode& node, const SvgNode* repeat);

    fs::path file_;
    SvgNode root_;
    std::vector<const SvgNode*> styles_;
    std::vector<std::pair<std::string_view, const SvgNode*>> definitions_;
};

/// Whether two ids, either of which may hold formulas, can come out the same.
bool idsMayMatch(std::string_view first, std::string_view second);

}  // namespace builder
