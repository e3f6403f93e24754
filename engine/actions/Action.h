#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

/// Sixty float sixtieths fall just short of a second; a wait is over when no more than this is left of it.
constexpr float kTimeTolerance = 1e-4f;

/// Something that happens to a node over a fixed time. To make a new kind, override `update`, and
/// `startWithTarget` to note where the node starts from. Actions.h has the ready-made ones.
class Action : public Object {
public:
    explicit Action(float duration = 0) : duration_(duration) {}

    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    Node* getTarget() const { return target_; }

    /// Begins a run. An action can be run again, which is how it repeats.
    virtual void startWithTarget(Node* target);
    /// Shows the state at `progress`, from 0 to 1 (an ease may overshoot). The last call of a run has 1.
    virtual void update(float progress) = 0;
    /// Ends a run, whether it was completed or cut short.
    virtual void stop() { target_ = nullptr; }
    /// The action that undoes this one. Only relative actions have one; the others log an error.
    virtual Ref<Action> reverse() const;

    /// Moves on by dt seconds.
    virtual void advance(float dt);
    bool isDone() const { return completed_; }

protected:
    void setDuration(float duration) { duration_ = duration; }

private:
    friend class Node;
    friend class Scheduler;

    bool isRunning() const { return target_ && !paused_ && !held_; }

    Node* target_ = nullptr;
    float duration_;
    float elapsed_ = 0;
    bool completed_ = false;
    bool paused_ = false;  ///< By its own node.
    bool held_ = false;    ///< By "pause all".
};

}  // namespace engine
