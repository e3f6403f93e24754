#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A parent for nodes that share one texture. It keeps the texture loaded and makes its children neighbours
/// in the drawing order, which is all the renderer needs to draw them in one call. It has no capacity.
class SpriteBatch : public Node {
public:
    /// Null when the picture file is missing.
    static Ref<SpriteBatch> create(const std::string& file);
    explicit SpriteBatch(Texture& texture) : texture_(&texture) {}

    Texture* getTexture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

}  // namespace engine
