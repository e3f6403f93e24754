/*
 * Plays a list of sprite frames as an action. The action lasts as long as its animation, and each
 * update turns the progress into one frame and sets it on the target sprite.
 */
#include "engine/render/Animation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

class Animate : public Action {
public:
    // The base is initialised before the members, so the duration is read before the reference is
    // moved away. The animation must not be null.
    explicit Animate(Ref<Animation> animation)
        : Action(animation->duration()), animation_(std::move(animation)) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        sprite_ = dynamic_cast<Sprite*>(target);
        ENGINE_ASSERT(sprite_, "only a sprite can play an animation");
    }

    void update(float progress) override {
        if (sprite_) sprite_->setFrame(animation_->frameAt(progress));
    }

private:
    Ref<Animation> animation_;
    Sprite* sprite_ = nullptr;
};

}  // namespace

Ref<Animation> Animation::create(const std::vector<std::string>& frameNames, float secondsPerFrame) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const std::string& name : frameNames) {
        // A name left out also shortens the animation: ten names at 0.1 seconds with two missing
        // play for 0.8 seconds.
        if (auto frame = SpriteFrameCache::instance().frame(name)) frames.push_back(std::move(frame));
    }
    return make<Animation>(std::move(frames), secondsPerFrame);
}

SpriteFrame* Animation::frameAt(float progress) const {
    if (frames_.empty()) return nullptr;
    const int count = static_cast<int>(frames_.size());
    // With four frames, 0.5 gives index 2. A progress of 1 would give 4, so the clamp holds it at
    // the last frame, 3.
    return frames_[std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1)];
}

Animation* AnimationCache::find(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

Ref<Action> act::animate(Ref<Animation> animation) {
    return make<Animate>(std::move(animation));
}

}  // namespace engine
