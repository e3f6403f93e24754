/*
 * Advances each frame in a fixed order: services, actions, updates, then timers. Actions and
 * timers are gathered from the rosters first, and each is checked again when its turn comes, since
 * an earlier callback may have stopped it or taken its node off stage.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace engine {

void Scheduler::everyFrame(const std::string& name, std::function<void(float)> callback) {
    const auto known = std::ranges::find(services_, name, &Service::name);
    if (known == services_.end()) {
        services_.push_back({name, std::move(callback)});
    } else {
        known->callback = std::move(callback);
    }
}

std::vector<Weak<Node>> Scheduler::pauseAllActions() {
    std::vector<Weak<Node>> stopped;
    acting_.forEach([&](Node& node) {
        // An action held by an earlier call is not running now, so a plain assignment here would
        // release it.
        for (Action* action : node.actions_) action->held_ |= action->isRunning();
        node.updateSeats();
        stopped.emplace_back(&node);
    });
    return stopped;
}

void Scheduler::resumeActions(const std::vector<Weak<Node>>& nodes) {
    for (const Weak<Node>& node : nodes) {
        // The references are weak, so a node may have gone since the pause.
        if (!node) continue;
        for (Action* action : node->actions_) action->held_ = false;
        node->updateSeats();
    }
}

void Scheduler::step(float dt) {
    for (const Service& service : services_) service.callback(dt);
    stepActions(dt);
    updating_.forEach([dt](Node& node) { node.update(dt); });
    stepTimers(dt);
}

void Scheduler::stepActions(float dt) {
    dueActions_.clear();
    acting_.forEach([this](Node& node) {
        for (Action* action : node.actions_) dueActions_.emplace_back(&node, action);
    });

    for (const auto& [node, action] : dueActions_) {
        if (!node->onStage_ || !action->isRunning()) continue;
        action->advance(dt);
        // One that has lost its target was stopped by its own callback, and is already out of the list.
        if (action->getTarget() && action->isDone()) {
            // The action is out of the list before stop runs, the same order that stopAllActions
            // keeps.
            std::erase(node->actions_, action);
            action->stop();
            node->updateSeats();
        }
    }
}

void Scheduler::stepTimers(float dt) {
    dueTimers_.clear();
    timing_.forEach([this](Node& node) {
        for (Timer* timer : node.timers_) dueTimers_.emplace_back(&node, timer);
    });

    for (const auto& [node, timer] : dueTimers_) {
        if (timer->ended || !node->onStage_) continue;
        timer->elapsed += dt;
        // The tolerance lets a timer that rounding left just short fire now instead of a frame
        // late. With an interval of 1, an elapsed time of 1.25 fires and keeps 0.25, while 2.75
        // fires once and keeps 0.5, the most that may carry over.
        if (timer->elapsed < timer->interval - kTimeTolerance) continue;
        // The overshoot is kept so that a clock does not drift, but a long frame never fires a timer twice.
        timer->elapsed =
            std::clamp(timer->elapsed - timer->interval, 0.0f, std::max(timer->interval, 0.0f) / 2);
        // A one-shot timer goes before its callback runs, so the callback may schedule the same
        // name again without losing the new timer or passing on the old one's progress.
        if (!timer->repeats) node->unschedule(timer->name);
        timer->callback();
    }
}

}  // namespace engine
