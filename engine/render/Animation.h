#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Immortal.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Pictures to be shown one after the other.
class Animation : public Object {
public:
    /// From frames of the SpriteFrameCache; a name that it lacks is logged and left out.
    static Ref<Animation> create(const std::vector<std::string>& frameNames, float secondsPerFrame);
    Animation(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame)
        : frames_(std::move(frames)), secondsPerFrame_(secondsPerFrame) {}

    float duration() const { return secondsPerFrame_ * static_cast<float>(frames_.size()); }
    /// The picture at a point from 0 to 1; null when there are none.
    SpriteFrame* frameAt(float progress) const;

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float secondsPerFrame_;
};

/// Animations that are built once and shared by name.
class AnimationCache {
public:
    static AnimationCache& instance() { return immortal<AnimationCache>(); }

    void add(const std::string& name, Ref<Animation> animation) { animations_[name] = std::move(animation); }
    /// Null when there is none, which is no error.
    Animation* find(const std::string& name) const;

private:
    std::map<std::string, Ref<Animation>> animations_;
};

namespace act {

/// Plays the animation once on a Sprite, and leaves its last picture showing.
Ref<Action> animate(Ref<Animation> animation);

}  // namespace act
}  // namespace engine
