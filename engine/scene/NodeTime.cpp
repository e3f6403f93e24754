// A node's actions, per-frame update and timers.
#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Node::runAction(Ref<Action> action) {
    if (!action) return;
    // An action that was paused or held in an earlier run starts afresh.
    action->paused_ = action->held_ = false;
    action->startWithTarget(this);
    actions_.push_back(std::move(action));
    updateSeats();
}

void Node::stopAllActions() {
    // Each action leaves the list before it is stopped, and the loop looks at the list anew each
    // time, so it holds no iterator that a change could invalidate.
    while (!actions_.empty()) {
        const Ref<Action> action = std::move(actions_.back());
        actions_.pop_back();
        action->stop();
    }
    updateSeats();
}

void Node::pauseActions() {
    for (Action* action : actions_) action->paused_ = true;
    // A node left with no running action gives up its place in the acting roster.
    updateSeats();
}

void Node::resumeActions() {
    for (Action* action : actions_) action->paused_ = false;
    updateSeats();
}

void Node::scheduleUpdate(int priority) {
    // The roster sorts by a priority that must not change under a seated node. Leaving first makes
    // the node join again as a newcomer; an unchanged priority keeps its place.
    if (priority != updatePriority_) unscheduleUpdate();
    updatePriority_ = priority;
    wantsUpdate_ = true;
    updateSeats();
}

void Node::unscheduleUpdate() {
    wantsUpdate_ = false;
    updateSeats();
}

void Node::schedule(std::string_view name, float interval, std::function<void()> callback) {
    addTimer(name, interval, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> callback) {
    addTimer(name, delay, false, std::move(callback));
}

void Node::addTimer(std::string_view name, float interval, bool repeats, std::function<void()> callback) {
    // A running timer is replaced rather than changed, because this may be its own callback speaking.
    const Ref<Timer> timer = make<Timer>();
    timer->name = name;
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->repeats = repeats;
    if (const auto running = std::ranges::find(timers_, name, &Timer::name); running != timers_.end()) {
        // A timer 0.4 seconds into its wait that is replaced by one of 0.5 seconds fires after
        // another 0.1.
        timer->elapsed = (*running)->elapsed;
    }
    unschedule(name);
    timers_.push_back(timer);
    updateSeats();
}

void Node::unschedule(std::string_view name) {
    const auto running = std::ranges::find(timers_, name, &Timer::name);
    if (running == timers_.end()) return;
    (*running)->ended = true;
    timers_.erase(running);
    updateSeats();
}

void Node::cleanUp() {
    // The mark makes stepTimers pass over a timer that it has already listed for this frame.
    for (Timer* timer : timers_) timer->ended = true;
    timers_.clear();
    wantsUpdate_ = false;
    // This comes after the timers and the update wish are cleared, because its closing updateSeats
    // then gives up all three seats at once.
    stopAllActions();
    for (Node* child : children_) child->cleanUp();
}

// Works out all three memberships from the node's present state. Call it after any change to the
// stage flag, the actions, the timers or the update wish; a seat that is already right costs only
// a comparison.
void Node::updateSeats() {
    Scheduler& scheduler = Scheduler::instance();
    scheduler.acting_.setMember(*this, onStage_ && std::ranges::any_of(actions_, &Action::isRunning));
    scheduler.updating_.setMember(*this, onStage_ && wantsUpdate_);
    scheduler.timing_.setMember(*this, onStage_ && !timers_.empty());
}

}  // namespace engine
