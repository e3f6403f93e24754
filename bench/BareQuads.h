#pragma once

#include <vector>

#include "Barrage.h"
#include "engine/render/SpriteFrame.h"

namespace bench {

/// The floor under a battle's picture: GL, called directly, drawing three full-screen layers and the enemy
/// bullets' quads. It takes only its pictures from the engine, and needs a GL context.
class BareQuads {
public:
    explicit BareQuads(int bullets);
    ~BareQuads();
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;

    /// Moves the bullets and draws a frame.
    void draw();

private:
    void moveBullets();
    void addQuad(const engine::Rect& area, const engine::Rect& uv);
    void drawQuads(const engine::Texture& texture);

    engine::Ref<engine::SpriteFrame> layer_;
    engine::Ref<engine::SpriteFrame> bullet_;
    Barrage barrage_;
    std::vector<Flight> flights_;
    std::vector<engine::Corner> corners_;
    unsigned program_ = 0;
    unsigned buffer_ = 0;
};

}  // namespace bench
