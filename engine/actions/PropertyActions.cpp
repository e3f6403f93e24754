// The actions that change one property of a node, or act at once.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// Notes a property when it starts, and has `apply(node, start, progress)` set it from then on.
template <class Value, class Apply>
class Tween : public Action {
public:
    using Getter = Value (Node::*)() const;
    using Reverser = std::function<Ref<Action>()>;

    Tween(float duration, Getter getter, Apply apply, Reverser reverser)
        : Action(duration), getter_(getter), apply_(std::move(apply)), reverser_(std::move(reverser)) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        // Read afresh for each run, so a repeated action goes on from where the last round left
        // the node: scaling by 2 twice takes 1 to 2 and then to 4.
        start_ = (target->*getter_)();
    }
    void update(float progress) override { apply_(*getTarget(), start_, progress); }
    // Without a reverser the base class logs the error and gives a delay.
    Ref<Action> reverse() const override { return reverser_ ? reverser_() : Action::reverse(); }

private:
    Getter getter_;
    Apply apply_;
    Reverser reverser_;
    Value start_{};
};

// Lets the compiler work out both template arguments, since the type of a lambda cannot be written
// down.
template <class Value, class Apply>
Ref<Action> tween(float duration, Value (Node::*getter)() const, Apply apply,
                  std::function<Ref<Action>()> reverser = nullptr) {
    return make<Tween<Value, Apply>>(duration, getter, std::move(apply), std::move(reverser));
}

/// Exact at both ends, so that an action arrives precisely.
Vec2 mix(Vec2 from, Vec2 to, float t) {
    // The shorter from + (to - from) * t could miss `to` by a rounding error.
    return from * (1 - t) + to * t;
}

class Blink : public Action {
public:
    Blink(float duration, int blinks) : Action(duration), blinks_(blinks) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        wasVisible_ = target->isVisible();
    }
    void update(float progress) override {
        // Each blink is hidden for its first half and visible for its second. With two blinks,
        // progress 0.2 gives 0.4, hidden, and 0.3 gives 0.6, visible. Progress 1 gives 0, hidden,
        // so it is left to stop to restore the node.
        getTarget()->setVisible(std::fmod(progress * blinks_, 1.0f) > 0.5f);
    }
    void stop() override {
        // Has to come before Action::stop, which clears the target.
        getTarget()->setVisible(wasVisible_);
        Action::stop();
    }

private:
    int blinks_;
    bool wasVisible_ = true;
};

class Delay : public Action {
public:
    using Action::Action;
    void update(float /*progress*/) override {}
    Ref<Action> reverse() const override { return delay(getDuration()); }
};

class Instant : public Action {
public:
    // The duration stays 0, so the first advance completes the action and the effect happens once
    // in a run.
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}
    void update(float /*progress*/) override { effect_(*getTarget()); }

private:
    std::function<void(Node&)> effect_;
};

}  // namespace

Ref<Action> moveTo(float duration, Vec2 position) {
    return tween(duration, &Node::getPosition,
                 [=](Node& node, Vec2 start, float t) { node.setPosition(mix(start, position, t)); });
}

Ref<Action> scaleTo(float duration, Vec2 scale) {
    return tween(duration, &Node::getScale,
                 [=](Node& node, Vec2 start, float t) { node.setScale(mix(start, scale, t)); });
}

Ref<Action> scaleTo(float duration, float scale) {
    return scaleTo(duration, Vec2(scale));
}

Ref<Action> scaleBy(float duration, Vec2 factor) {
    // The goal is worked out from the scale at the start, so (1, 2) by (2, 0.5) ends at (2, 1).
    // The reverse is given as a function and not as an action, because building it here would
    // build its own reverse in turn, without end.
    return tween(
        duration, &Node::getScale,
        [=](Node& node, Vec2 start, float t) { node.setScale(mix(start, start * factor, t)); },
        [=] { return scaleBy(duration, 1.0f / factor); });
}

Ref<Action> rotateBy(float duration, float degrees) {
    // Whole turns are dropped from the start, so a spin that repeats forever keeps its angle small
    // and precise. From 725 degrees, a turn by 90 runs from 5 to 95, which looks the same.
    return tween(
        duration, &Node::getRotation,
        [=](Node& node, float start, float t) { node.setRotation(std::fmod(start, 360.0f) + degrees * t); },
        [=] { return rotateBy(duration, -degrees); });
}

Ref<Action> orbit(float duration, float from, float change) {
    // The yaw that the node had is ignored: the turn begins at `from`, so the node jumps there if
    // it was elsewhere.
    return tween(duration, &Node::getYaw,
                 [=](Node& node, float, float t) { node.setYaw(from + change * t); });
}

Ref<Action> fadeTo(float duration, std::uint8_t opacity) {
    return tween(duration, &Node::getOpacity, [=](Node& node, std::uint8_t start, float t) {
        // Borrows the blend of colours for a single byte: both are white, and only the alpha of
        // the result is used.
        node.setOpacity(blend(kWhite.withAlpha(start), kWhite.withAlpha(opacity), t).a);
    });
}

Ref<Action> fadeIn(float duration) {
    // Does not make the node transparent first, so one that is already opaque shows no change.
    return fadeTo(duration, 255);
}

Ref<Action> fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Ref<Action> tintTo(float duration, Color color) {
    return tween(duration, &Node::getColor,
                 [=](Node& node, Color start, float t) { node.setColor(blend(start, color, t)); });
}

Ref<Action> blink(float duration, int blinks) {
    return make<Blink>(duration, blinks);
}

Ref<Action> delay(float duration) {
    return make<Delay>(duration);
}

Ref<Action> call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node&) {
        // Calling an empty std::function would throw, so an empty callback makes an action that
        // does nothing.
        if (callback) callback();
    });
}

Ref<Action> show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Ref<Action> removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act
