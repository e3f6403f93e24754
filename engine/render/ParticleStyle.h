#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A number that each particle draws afresh, evenly from `mean - variance` to `mean + variance`.
struct Varied {
    float mean = 0;
    float variance = 0;
};

/// What a particle file says; docs/resources.md explains each field.
struct ParticleStyle {
    static constexpr int kMaxParticles = 2000;

    /// Nothing, with an error in the log, when the file is missing or malformed.
    static std::optional<ParticleStyle> read(const std::string& file);
    /// The same, but each file is read once, also one that fails.
    static const ParticleStyle* load(const std::string& file);

    std::string image;
    Blend blend = Blend::Add;
    int burst = 0;
    float rate = 0;
    std::optional<float> duration;

    Varied life{1};
    Vec2 area{0};
    Varied angle;
    Varied speed;
    Vec2 gravity{0};
    float drag = 0;

    Varied startSize{16};
    std::optional<Varied> endSize;
    Varied rotation;
    Varied spin;
    bool aligned = false;
    std::vector<Color> colors{kWhite, kWhite.withAlpha(0)};
};

}  // namespace engine
