/*
 * Draws full-screen picture layers and a barrage of bullets with direct GL calls, one draw call
 * for the layers and one for the bullets. The constructor builds the program and buffer and
 * launches the flights; draw() then moves them one step per frame. addQuad() gathers vertices in
 * corners_, and drawQuads() uploads, draws and empties them, so quads gathered together must share
 * a texture. A current GL context is needed from construction to destruction.
 */
#include "BareQuads.h"

#include <GLES3/gl3.h>

#include "actors/bullets/Bullet.h"
#include "engine/render/SpriteFrameCache.h"

namespace bench {
using namespace zorvanta;

namespace {

constexpr int kLayers = 3;
constexpr char kLayerPicture[] = "maps/changjing1.jpg";

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() { gl_Position = vec4(corner.xy * 2.0 - 1.0, 0.0, 1.0); uv = corner.zw; })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(picture, uv); })";

}  // namespace

BareQuads::BareQuads(int bullets)
    : layer_(SpriteFrameCache::instance().resolve(kLayerPicture)),
      bullet_(SpriteFrameCache::instance().resolve(std::string(kBulletSheet) + "#" + kBulletPicture)),
      program_(glCreateProgram()) {
    for (const auto& [type, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
        // This only marks the shader for deletion. GL keeps it while it is attached, and frees it
        // along with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program_);
    glGenBuffers(1, &buffer_);

    for (int i = 0; i < bullets; ++i) flights_.push_back(barrage_.next());
    // Moves the flights on before the first draw, which would otherwise show them just one step
    // from their launch.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) moveBullets();
}

BareQuads::~BareQuads() {
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(program_);
}

void BareQuads::draw() {
    glViewport(0, 0, static_cast<GLsizei>(kScreen.width), static_cast<GLsizei>(kScreen.height));
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The attribute remembers the buffer bound at this moment, so the bind must precede it. A
    // stride of 0 means tightly packed, so a Corner has to be four floats in a row: position
    // first, then texture coordinates, as the vertex shader reads them.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    // The source colour is added unscaled, which suits pictures whose colours are already
    // multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Rect screen{0, 0, kScreen.width, kScreen.height};
    // The same rectangle each time, so every pixel of the screen is blended once per layer.
    for (int i = 0; i < kLayers; ++i) addQuad(screen, layer_->texture()->uvOf(screen));
    drawQuads(*layer_->texture());

    moveBullets();
    for (const Flight& flight : flights_)
        addQuad(Rect::around(flight.position, bullet_->size()), bullet_->uv());
    drawQuads(*bullet_->texture());
}

void BareQuads::moveBullets() {
    for (Flight& flight : flights_) {
        // A finished flight is replaced in its own slot, so the number of bullets drawn stays
        // constant.
        if (!flight.advance()) flight = barrage_.next();
    }
}

void BareQuads::addQuad(const Rect& area, const Rect& uv) {
    // Two triangles that share the diagonal from (0, 0) to (1, 1), hence six vertices per quad.
    for (const Vec2 at : {Vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        // Positions become fractions of the screen, which the shader stretches to -1 to 1: the
        // middle, 0.5, lands on 0. The vertical texture coordinate runs the other way, from
        // uv.maxY() at the bottom edge to uv.y at the top.
        corners_.push_back({(area.origin() + at * area.size().toVec2()) / kScreen.toVec2(),
                            {uv.x + at.x * uv.width, uv.maxY() - at.y * uv.height}});
    }
}

void BareQuads::drawQuads(const Texture& texture) {
    texture.bind();
    // Gives the buffer new storage for each batch, so the batch size may change freely between
    // calls.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(Corner)), corners_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
    // Without this the next batch would draw these quads again with its own texture.
    corners_.clear();
}

}  // namespace bench
