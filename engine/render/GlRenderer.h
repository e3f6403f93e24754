#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"

namespace engine {

/// Draws with OpenGL ES 3 into whichever framebuffer is bound. It must not outlive its GL context.
class GlRenderer : public Renderer {
public:
    GlRenderer();

    /// Clears the framebuffer to black and runs `draw`, with the stage from (0, 0) to `stage` stretched over
    /// the viewport, which is in pixels from the bottom left. Returns how many draw calls it took.
    int drawFrame(const Rect& viewport, Size stage, const std::function<void(Renderer&)>& draw);

    void drawQuad(const Texture* texture, const std::array<Corner, 4>& corners, Color color,
                  Blend blend) override;
    void clip(const Rect& area, const std::function<void()>& drawContent) override;
    void mask(const std::function<void()>& drawShape, bool inverted,
              const std::function<void()>& drawContent) override;

private:
    bool isOutsideClip(const std::array<Corner, 4>& corners) const;
    void setClip(const Rect& area);
    void setMaskDepth(int depth);

    QuadBatch batch_;
    Ref<Texture> white_;
    Rect viewport_;
    Size stage_;
    Rect clip_;
    int maskDepth_ = 0;
    bool drawingShape_ = false;
};

}  // namespace engine
