#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Gathers quads and hands them to GL, in one draw call for as long as the texture stays the same.
/// It must not outlive the GL context in which it was made.
class QuadBatch {
public:
    /// Throws std::runtime_error when the driver refuses the shaders.
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// Sets GL up for a frame whose viewport shows the stage from (0, 0) to `stage`.
    void begin(Size stage);
    /// The colour is premultiplied.
    void add(const Texture& texture, const std::array<Corner, 4>& corners, Color color);
    void flush();

    /// Since `begin`.
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Corner corner;
        Color color;
    };

    std::vector<Vertex> vertices_;
    const Texture* texture_ = nullptr;
    int drawCalls_ = 0;

    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
};

}  // namespace engine
