#pragma once

#include "engine/core/Object.h"

namespace engine {

class Renderer;
class Scene;

/// How one scene gives way to the next.
class Transition : public Object {
public:
    explicit Transition(float duration) : duration_(duration) {}

    float duration() const { return duration_; }
    virtual void draw(Renderer& renderer, Scene& from, Scene& to, float progress) const = 0;

private:
    float duration_;
};

namespace transition {

/// Through black.
Ref<Transition> fade(float duration);
/// The old scene breaks into tiles that shrink away in a wave towards the named corner.
Ref<Transition> tilesToTopRight(float duration);
Ref<Transition> tilesToBottomLeft(float duration);

}  // namespace transition
}  // namespace engine
