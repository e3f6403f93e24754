#pragma once

#include <cmath>

#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// Loops an animation on the sprite of a pooled actor. It runs on the actor's own time rather than as an
/// action, so it needs no starting or stopping, and stands still in the pool.
class Flipbook {
public:
    Flipbook() = default;
    explicit Flipbook(Ref<Animation> animation) : animation_(std::move(animation)) {}

    void advance(Sprite* sprite, float dt) {
        if (!sprite || !animation_ || animation_->duration() <= 0) return;
        progress_ = std::fmod(progress_ + dt / animation_->duration(), 1.0f);
        SpriteFrame* frame = animation_->frameAt(progress_);
        if (frame != sprite->getFrame()) sprite->setFrame(frame);
    }

private:
    Ref<Animation> animation_;
    float progress_ = 0;
};

}  // namespace zorvanta
