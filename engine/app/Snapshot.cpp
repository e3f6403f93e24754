/*
 * Draws one frame into a framebuffer of its own and reads it back as an image. takeSnapshot first
 * sees to it that a GL context is current, then makes a canvas of the scaled size, draws, and
 * copies the pixels out while the canvas is still alive. The canvas stays bound from its
 * constructor on, so both the drawing and the reading depend on that binding.
 */
#include "engine/app/Snapshot.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

#include <algorithm>

#include "engine/app/Window.h"
#include "engine/core/Immortal.h"

namespace engine {
namespace {

/// There only for its GL context, which textures live in from then on.
struct UnseenWindow : Window {
    UnseenWindow() : Window({.size = {16, 16}, .offscreen = true}) {}
};

/// A framebuffer in place of the window's, for as long as it lives.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        color_ = attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
        stencil_ = attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
    }
    // Deleting the bound framebuffer makes GL go back to the default one, so later drawing does
    // not land in a dead canvas.
    ~Canvas() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &color_);
        glDeleteRenderbuffers(1, &stencil_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Swaps the rows in pairs after reading: with a height of 5, row 0 changes places with 4 and 1
    // with 3, while 2 stays.
    Image read() const {
        Image image(width_, height_);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
        // GL counts rows from the bottom.
        for (int y = 0; y < height_ / 2; ++y)
            std::ranges::swap_ranges(image.row(y), image.row(height_ - 1 - y));
        return image;
    }

private:
    // Attaches to whichever framebuffer is bound, so the constructor has to bind its own first.
    GLuint attach(GLenum attachment, GLenum format) const {
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        return buffer;
    }

    int width_;
    int height_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint stencil_ = 0;
};

}  // namespace

Snapshot takeSnapshot(Size area, float scale, const std::function<void(Renderer&)>& draw) {
    if (!SDL_GL_GetCurrentContext()) immortal<UnseenWindow>();

    // Rounded to whole pixels before the canvas is made, so that viewport and canvas agree: 100.5
    // by 50 units at scale 1.5 give 151 by 75 pixels.
    const Rect viewport{0, 0, std::round(area.width * scale), std::round(area.height * scale)};
    const Canvas canvas(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    const int drawCalls = immortal<GlRenderer>().drawFrame(viewport, area, draw);
    return {canvas.read(), drawCalls};
}

}  // namespace engine
