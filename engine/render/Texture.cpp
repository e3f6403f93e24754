/*
 * Moves a picture from main memory to GL on the first bind, which the constructor makes at once if
 * a context is current. Until then writes change the pixels in memory; afterwards they go to the
 * GL texture.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

#include <algorithm>

namespace engine {
namespace {

bool hasGlContext() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

GLuint upload(const Image& image) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    // GL's default for shrinking reads mipmaps, and none are uploaded, so the texture would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return name;
}

}  // namespace

Texture::Texture(Image image)
    : size_{static_cast<float>(image.width()) / kPixelsPerUnit,
            static_cast<float>(image.height()) / kPixelsPerUnit},
      pixels_(std::move(image)) {
    // The upload belongs to the loading screen, not to the frame of the battle that first shows the picture.
    if (hasGlContext()) bind();
}

Texture::~Texture() {
    if (glName_ != 0 && hasGlContext()) glDeleteTextures(1, &glName_);
}

Rect Texture::uvOf(const Rect& area) const {
    // In a texture of 64 by 32 units, the area {16, 8, 32, 16} becomes {0.25, 0.25, 0.5, 0.5}.
    return {area.x / size_.width, area.y / size_.height, area.width / size_.width,
            area.height / size_.height};
}

void Texture::setRepeating(bool across, bool down) {
    repeatsAcross_ = across;
    repeatsDown_ = down;
    // Only noted here, so that no context is needed; the next bind tells GL.
    wrapStale_ = true;
}

void Texture::write(int x, int y, const Image& part) {
    if (glName_ == 0) {
        for (int row = 0; row < part.height(); ++row)
            std::ranges::copy(part.row(row), pixels_.row(y + row).begin() + x);
        return;
    }
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width(), part.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    part.pixels().data());
}

void Texture::bind() const {
    // The exchange also releases the copy in main memory once it is uploaded.
    if (glName_ == 0) glName_ = upload(std::exchange(pixels_, {}));
    glBindTexture(GL_TEXTURE_2D, glName_);
    // True at first, because GL itself starts with repeating.
    if (std::exchange(wrapStale_, false)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeatsAcross_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeatsDown_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace engine
