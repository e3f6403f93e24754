// The actions that are made of other actions.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Ease.h"

namespace engine::act {
namespace {

/// Runs parts that each begin at a time of their own. Any part's callback may stop the whole.
class Timeline : public Action {
public:
    void add(float begins, Ref<Action> action) {
        // The whole lasts until its latest end. The duration has to be read before the action is
        // moved away.
        setDuration(std::max(getDuration(), begins + action->getDuration()));
        parts_.push_back({begins, std::move(action)});
    }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        for (Part& part : parts_) part.begun = part.over = false;
    }

    void update(float progress) override {
        const float time = progress * getDuration();
        for (Part& part : parts_) {
            // Returning at the first part that is not due relies on parts being added in order of
            // their beginnings. The target is checked for each part because the one before may
            // have stopped the whole. At progress 1 every remaining part runs, whatever rounding
            // did to its beginning.
            if (!getTarget() || (progress < 1 && time < part.begins - kTimeTolerance)) return;
            if (part.over) continue;
            // A part starts only when its turn comes, so it notes the node as the earlier steps
            // left it.
            if (!std::exchange(part.begun, true)) part.action->startWithTarget(getTarget());

            const float elapsed = time - part.begins;
            const float duration = part.action->getDuration();
            const bool completes = progress >= 1 || elapsed >= duration - kTimeTolerance;
            // In a sequence of a 0.3 s move and a call, time 0.15 gives the move 0.5 and leaves
            // the call waiting. At the end the move gets 1 and is stopped, then the call is
            // started and gets 1. A part of no duration always completes here, so nothing is
            // divided by zero.
            part.action->update(completes ? 1 : std::max(elapsed, 0.0f) / duration);
            if (completes) end(part);
        }
    }

    void stop() override {
        for (Part& part : parts_) end(part);
        Action::stop();
    }

private:
    struct Part {
        float begins;
        Ref<Action> action;
        bool begun = false;
        bool over = false;
    };

    static void end(Part& part) {
        // A part that never began has no run to stop, and one whose callback stopped the whole
        // must not be stopped twice.
        if (part.begun && !std::exchange(part.over, true)) part.action->stop();
    }

    std::vector<Part> parts_;
};

/// An action that runs one other in a way of its own.
class Wrapper : public Action {
public:
    explicit Wrapper(Ref<Action> inner) : Action(inner->getDuration()), inner_(std::move(inner)) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        inner_->startWithTarget(target);
    }

    void stop() override {
        inner_->stop();
        Action::stop();
    }

protected:
    Ref<Action> inner_;
};

class Forever : public Wrapper {
public:
    using Wrapper::Wrapper;

    // Only the inner action's clock runs. This action's own never moves, so isDone stays false and
    // the rounds go on until stop is called.
    void advance(float dt) override {
        // Measured before the inner clock is reset: 0.99 s into a round of 1 s, a step of 0.02
        // leaves 0.01 for the next.
        const float overshoot = inner_->getElapsed() + dt - getDuration();
        inner_->advance(dt);
        // A callback in the inner action may have stopped this one, which must then not start
        // again.
        if (!getTarget() || !inner_->isDone()) return;

        inner_->stop();
        inner_->startWithTarget(getTarget());
        // The next round starts with what is left of the frame, so that a spin does not stutter.
        if (overshoot > kTimeTolerance && overshoot < getDuration()) inner_->advance(overshoot);
    }

    // A timeline calls update and not advance, so as a part this would do nothing.
    void update(float /*progress*/) override {}
};

class Elastic : public Wrapper {
public:
    using Curve = float (*)(float t, float period);
    Elastic(Ref<Action> inner, Curve curve, float period)
        : Wrapper(std::move(inner)), curve_(curve), period_(period) {}

    void update(float progress) override { inner_->update(curve_(progress, period_)); }

private:
    Curve curve_;
    float period_;
};

}  // namespace

Ref<Action> sequence(std::vector<Ref<Action>> steps) {
    const Ref<Timeline> timeline = make<Timeline>();
    // Each step begins where the timeline so far ends: steps of 1, 2 and 0.5 s begin at 0, 1 and
    // 3.
    for (Ref<Action>& step : steps) timeline->add(timeline->getDuration(), std::move(step));
    return timeline;
}

Ref<Action> spawn(std::vector<Ref<Action>> parts) {
    const Ref<Timeline> timeline = make<Timeline>();
    for (Ref<Action>& part : parts) timeline->add(0, std::move(part));
    return timeline;
}

Ref<Action> repeat(const Ref<Action>& action, int times) {
    // All the parts share one action, which works because each round is stopped before the next
    // one starts it again. A negative count gives an empty sequence.
    return sequence(std::vector(std::max(times, 0), action));
}

Ref<Action> forever(Ref<Action> action) {
    return make<Forever>(std::move(action));
}

Ref<Action> elasticOut(Ref<Action> action, float period) {
    return make<Elastic>(std::move(action), easeElasticOut, period);
}

Ref<Action> elasticInOut(Ref<Action> action, float period) {
    return make<Elastic>(std::move(action), easeElasticInOut, period);
}

}  // namespace engine::act
