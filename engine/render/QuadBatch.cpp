/*
 * Collects quads as vertices in memory and uploads them to GL when a batch must end. A frame calls
 * begin, then add for each quad, then flush for what remains. add flushes by itself when the
 * texture changes or the indices run out. Quads are drawn with the GL state at the time of the
 * flush, so flush before changing that state, and keep the last texture alive until then.
 */
#include "engine/render/QuadBatch.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/render/Texture.h"

namespace engine {
namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t kMaxVertices = 65536;
// Divides kMaxVertices evenly, so a batch fills up exactly and add can test for equality.
constexpr std::size_t kVerticesPerQuad = 4;
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

// Maps 0 to -1 and the stage's far edge to 1, so x 480 on a stage 960 wide lands at 0. The tint
// can be flat because add gives all four vertices the same colour.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 stage;
layout(location = 0) in vec4 corner;  // The place on the stage, then that in the texture.
layout(location = 1) in vec4 color;
out vec2 uv;
flat out vec4 tint;
void main() {
    gl_Position = vec4(corner.xy / stage * 2.0 - 1.0, 0.0, 1.0);
    uv = corner.zw;
    tint = color;
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 pixel;
void main() {
    pixel = texture(picture, uv) * tint;
})";

// A source that fails to compile shows up as a failed link in linkProgram. Deleting the shader
// only marks it; it lives on while attached to the program.
void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 256> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    // The constructor is about to throw, so the destructor will not run to do this.
    glDeleteProgram(program);
    throw std::runtime_error(std::string("the graphics driver refuses the shaders: ") + reason.data());
}

std::vector<GLushort> indicesOfAllQuads() {
    std::vector<GLushort> indices;
    for (std::size_t first = 0; first < kMaxVertices; first += kVerticesPerQuad) {
        // The second quad gets 4, 5, 6, 4, 6, 7. The highest index is 65532 + 3 = 65535, which
        // just fits.
        for (const int index : kQuadIndices) indices.push_back(static_cast<GLushort>(first + index));
    }
    return indices;
}

template <class T>
void fillBuffer(GLenum target, const std::vector<T>& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

}  // namespace

QuadBatch::QuadBatch() : program_(linkProgram()) {
    glGenVertexArrays(1, &vertexArray_);
    // Bound first because the vertex array records the index buffer and the attribute layout,
    // which begin then restores with one call.
    glBindVertexArray(vertexArray_);

    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indicesOfAllQuads(), GL_STATIC_DRAW);

    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    // Normalized, so that a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void QuadBatch::begin(Size stage) {
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "stage"), stage.width, stage.height);
    glBindVertexArray(vertexArray_);
    // The vertex array does not record this binding, and flush uploads through it.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnable(GL_BLEND);
    // For premultiplied colours: half-transparent red (0.5, 0, 0, 0.5) over white gives (1, 0.5,
    // 0.5). Alpha 0 with colour left in it adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawCalls_ = 0;
}

void QuadBatch::add(const Texture& texture, const std::array<Corner, 4>& corners, Color color) {
    // Must precede the change of texture_, since flush binds the old one. On the first call
    // nothing is queued, so flush returns before it touches the null pointer.
    if (&texture != texture_ || vertices_.size() == kMaxVertices) flush();
    texture_ = &texture;
    for (const Corner& corner : corners) vertices_.push_back({corner, color});
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    texture_->bind();
    fillBuffer(GL_ARRAY_BUFFER, vertices_, GL_STREAM_DRAW);
    // Eight vertices are two quads and thus 12 indices. Each batch starts at vertex 0, so the
    // fixed index buffer fits them all.
    const std::size_t indexCount = vertices_.size() / kVerticesPerQuad * kQuadIndices.size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, nullptr);
    vertices_.clear();
    ++drawCalls_;
}

}  // namespace engine
