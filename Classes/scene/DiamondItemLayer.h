#pragma once

#include "engine/scene/Layer.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// A diamond of the bonus stage. It rests until the plane comes near, then flies into it.
class DiamondItemLayer : public Layer {
public:
    enum class Type { GREEN, BLUE, ORANGE };
    enum class State { IDLE, FLYING, COLLECTED };

    static Ref<DiamondItemLayer> create(Type type) { return make<DiamondItemLayer>(type); }
    /// The diamond that a formation's placeholder of that width stands for; null for any other width.
    static Ref<DiamondItemLayer> forPlaceholder(float width);
    explicit DiamondItemLayer(Type type) : type_(type) {}
    bool init() override;

    /// One frame of being drawn to the plane, whose position is on the stage.
    void chase(Vec2 plane, float dt);

    State getState() const { return state_; }
    int getScore() const { return score_; }
    int catchLengthSQ() const { return catchLengthSQ_; }

private:
    Type type_;
    State state_ = State::IDLE;
    int score_ = 0;
    int catchLengthSQ_ = 0;
};

}  // namespace zorvanta
