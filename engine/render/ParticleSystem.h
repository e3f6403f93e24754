#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/render/ParticleStyle.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter and its particles. They live in the space of its parent, so a moving emitter leaves a trail;
/// turning it turns the direction in which new ones leave. It takes nothing from the game's random sequence.
class ParticleSystem : public Node {
public:
    /// Emits from its first frame on stage. Null when the file or its picture is missing or malformed.
    static Ref<ParticleSystem> create(const std::string& file);
    ParticleSystem(ParticleStyle style, Texture& texture);

    /// This system's own copy. A change holds for the particles still to come.
    ParticleStyle& style() { return style_; }

    /// Removes all particles and begins to emit again, from wherever the emitter is in its next frame.
    void restart();
    /// Emits no more; the particles live out their time.
    void stop() { emitting_ = false; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float startSize;
        float endSize;
        float rotation;
        float spin;
    };

    void emit(float dt);
    void spawn(Vec2 origin, float age);
    void advance(Particle& particle, float dt) const;
    Color colorAt(float progress) const;
    float roll(Varied value);

    ParticleStyle style_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand chance_;
    std::optional<Vec2> lastPosition_;  ///< None before the first frame of a run.
    float elapsed_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that is due.
    bool emitting_ = true;
};

}  // namespace engine
