/*
 * Keeps the clock of an action's run: startWithTarget resets it, and each advance turns the
 * elapsed time into the progress that update receives.
 */
#include "engine/actions/Action.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
    completed_ = false;
}

Ref<Action> Action::reverse() const {
    logError("this action has no reverse");
    return act::delay(duration_);
}

void Action::advance(float dt) {
    elapsed_ += dt;
    completed_ = elapsed_ >= duration_ - kTimeTolerance;
    // Taking 1 on completion also spares an action of no duration the division by zero.
    update(completed_ ? 1 : elapsed_ / duration_);
}

}  // namespace engine
