/*
 * Emits particles over time, moves them and draws each as a textured square or oblong. Each update
 * first advances and removes the old particles, then emits new ones, which spawn has already
 * advanced by their share of the frame. A run starts with restart, whose cleared lastPosition_
 * tells emit to release the burst. It ends when emit or a caller stops it, and updates cease once
 * the last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// After the game's own updates, so that a trail begins where its emitter is drawn in this frame.
constexpr int kUpdatePriority = 1000;

/// Spreads neighbouring serials over the generator's states; close seeds would begin with close numbers.
constexpr std::uint64_t kSeedSpread = 2654435761;

}  // namespace

Ref<ParticleSystem> ParticleSystem::create(const std::string& file) {
    const ParticleStyle* style = ParticleStyle::load(file);
    Texture* texture = style ? TextureCache::instance().load(style->image) : nullptr;
    return texture ? make<ParticleSystem>(*style, *texture) : nullptr;
}

ParticleSystem::ParticleSystem(ParticleStyle style, Texture& texture)
    : style_(std::move(style)), texture_(&texture), chance_(serial() * kSeedSpread) {
    // An estimate that saves reallocation: burst 10, rate 20 and life 1 with variance 0.5 give 10
    // + 20 * 1.5 + 1 = 41. It reads style_, as `style` has been moved from.
    const float mostAlive =
        static_cast<float>(style_.burst) + style_.rate * (style_.life.mean + style_.life.variance) + 1;
    particles_.reserve(
        static_cast<std::size_t>(std::clamp<float>(mostAlive, 0, ParticleStyle::kMaxParticles)));
    restart();
}

void ParticleSystem::restart() {
    particles_.clear();
    lastPosition_.reset();
    elapsed_ = 0;
    owed_ = 0;
    emitting_ = true;
    // A spent system has unscheduled itself, so it must be scheduled anew.
    scheduleUpdate(kUpdatePriority);
}

void ParticleSystem::update(float dt) {
    // Must come before emit, or new particles would age twice in their first frame.
    for (Particle& particle : particles_) advance(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting_) {
        emit(dt);
    } else if (particles_.empty()) {
        // Pools hold dozens of spent systems, which then cost nothing.
        unscheduleUpdate();
    }
}

void ParticleSystem::emit(float dt) {
    const Vec2 position = getPosition();
    if (!lastPosition_) {
        for (int i = 0; i < style_.burst; ++i) spawn(position, 0);
    }
    const Vec2 travel = position - lastPosition_.value_or(position);
    lastPosition_ = position;

    // Each particle leaves at its own moment of the frame, from where the emitter was then.
    owed_ = std::min<float>(owed_ + style_.rate * dt, ParticleStyle::kMaxParticles);
    // With rate 100, dt 0.025 and 0.3 owed, 2.8 are due: one leaves at age 0.018, one at 0.008,
    // and 0.8 stays owed. Less than 1 is left over each time, so the loop runs only if rate and dt
    // are above zero, and neither division meets a zero.
    while (owed_ >= 1) {
        owed_ -= 1;
        const float age = owed_ / style_.rate;
        spawn(position - travel * (age / dt), age);
    }

    elapsed_ += dt;
    // Without a rate, the burst is all there is. Without a duration, a system with a rate emits
    // until stopped.
    if (style_.rate == 0 || (style_.duration && elapsed_ >= *style_.duration)) stop();
}

void ParticleSystem::spawn(Vec2 origin, float age) {
    if (particleCount() >= ParticleStyle::kMaxParticles) return;

    const Vec2 offset{roll({0, style_.area.x}), roll({0, style_.area.y})};
    // Degrees clockwise from the y axis: 0 heads along (0, 1) and 90 along (1, 0).
    const float heading = getRotation() + roll(style_.angle);
    // Rolled beforehand because a style without an end size reuses this very value, which keeps
    // the size constant.
    const float startSize = roll(style_.startSize);
    Particle particle{
        .position = origin + localTransform().applyToVector(offset),
        .velocity = Vec2(std::sin(toRadians(heading)), std::cos(toRadians(heading))) * roll(style_.speed),
        .age = 0,
        .life = roll(style_.life),
        .startSize = startSize,
        .endSize = style_.endSize ? roll(*style_.endSize) : startSize,
        .rotation = roll(style_.rotation) + (style_.aligned ? heading : 0),
        .spin = roll(style_.spin),
    };
    advance(particle, age);
    // Keeps age below life, so life is above zero and draw can divide by it.
    if (particle.age < particle.life) particles_.push_back(particle);
}

void ParticleSystem::advance(Particle& particle, float dt) const {
    particle.age += dt;
    // Dividing, rather than subtracting a share, means that drag slows a particle but cannot turn
    // it back, however long the frame: at drag 1 and dt 0.5, speed 90 becomes 60.
    particle.velocity = (particle.velocity + style_.gravity * dt) / (1 + style_.drag * dt);
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (particles_.empty()) return;
    // Particles are in the parent's space, so this system's own transform is taken out again.
    const Transform parentToStage = state.transform * localTransform().inverse();
    // One unit wide, so a particle's size is its width: a 64 by 32 picture at size 10 covers 10 by
    // 5.
    const Rect picture = Rect::around(Vec2(0), {1, texture_->size().height / texture_->size().width});
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        // A variance larger than its mean can roll a negative size.
        const float size = std::max(0.0f, std::lerp(particle.startSize, particle.endSize, progress));
        renderer.drawRect(texture_,
                          parentToStage * Transform::of(particle.position, particle.rotation, Vec2(size)),
                          picture, {0, 0, 1, 1}, colorAt(progress) * state.tint, style_.blend);
    }
}

// The colours are spread evenly over the life: with three, progress 0.75 gives place 1.5, between
// the second and the third. A single colour blends with itself.
Color ParticleSystem::colorAt(float progress) const {
    const std::size_t last = style_.colors.size() - 1;
    const float place = progress * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(place);
    return blend(style_.colors[index], style_.colors[std::min(index + 1, last)],
                 place - static_cast<float>(index));
}

float ParticleSystem::roll(Varied value) {
    return value.mean + value.variance * std::uniform_real_distribution<float>(-1, 1)(chance_);
}

}  // namespace engine
