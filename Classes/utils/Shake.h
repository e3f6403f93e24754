#pragma once

#include "engine/actions/Action.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// A random number from `from` up to `to`.
float fgRangeRand(float from, float to);

/// Jitters a node around where it starts, and puts it back there.
class Shake : public Action {
public:
    static Ref<Shake> create(float duration, float strength) { return create(duration, strength, strength); }
    static Ref<Shake> create(float duration, float strengthX, float strengthY) {
        return make<Shake>(duration, Vec2(strengthX, strengthY));
    }
    Shake(float duration, Vec2 strength) : Action(duration), strength_(strength) {}

    Ref<Shake> clone() const { return make<Shake>(getDuration(), strength_); }
    Ref<Action> reverse() const override { return make<Shake>(getDuration(), -strength_); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    Vec2 initialPosition_{0};
    Vec2 strength_;
};

}  // namespace zorvanta
