#pragma once

#include <string>
#include <vector>

#include "art/ArtSource.h"

namespace builder {

/// A picture's group together with just the definitions that it draws with, so that editing one material
/// renders again only the pictures made of it.
class Drawing {
public:
    /// `scope` lists the sources in which to look an id up, the picture's own first.
    Drawing(const SvgNode& group, const std::vector<const ArtSource*>& scope);

    /// Stands for the drawing's text, whatever its comments and its place in the file.
    std::string digest() const;

    /// Plain SVG elements for one frame, with the repeats and formulas worked out.
    std::string markup(int frame, int frameCount) const;

private:
    void follow(const SvgNode& node, const std::vector<const ArtSource*>& scope);
    void require(std::string_view id, const SvgNode& user, const std::vector<const ArtSource*>& scope);

    const SvgNode& group_;
    SvgNode inherited_;  // A group with the presentation attributes of the source's root.
    std::vector<const SvgNode*> definitions_;
};

}  // namespace builder
