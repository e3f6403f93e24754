#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/scene/Roster.h"

namespace engine {

/// One of a node's named timers.
struct Timer : Object {
    std::string name;
    std::function<void()> callback;
    float interval = 0;
    float elapsed = 0;
    bool repeats = false;
    bool ended = false;
};

/// Moves time on for the nodes on stage, and for services that are not nodes.
class Scheduler {
public:
    static Scheduler& instance() { return immortal<Scheduler>(); }

    /// Calls back in every frame of every scene, before any node. A second call under one name replaces the
    /// first.
    void everyFrame(const std::string& name, std::function<void(float dt)> callback);

    /// Holds every action that is running now and returns the nodes it stopped. Later actions run, and an
    /// action that its node had paused stays paused after `resumeActions`.
    std::vector<Weak<Node>> pauseAllActions();
    void resumeActions(const std::vector<Weak<Node>>& nodes);

    void step(float dt);

private:
    friend class Node;

    struct Service {
        std::string name;
        std::function<void(float)> callback;
    };

    void stepActions(float dt);
    void stepTimers(float dt);

    std::vector<Service> services_;
    Roster acting_{&Node::actionSeat_};
    Roster updating_{&Node::updateSeat_};
    Roster timing_{&Node::timerSeat_};

    // This frame's work, listed before it starts because callbacks change the nodes' own lists.
    std::vector<std::pair<Node*, Action*>> dueActions_;
    std::vector<std::pair<Node*, Timer*>> dueTimers_;
};

}  // namespace engine
