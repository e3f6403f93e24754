#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "utils/Prelude.h"

namespace engine {
class Armature;
}

namespace zorvanta {

/// What a pause has stopped on the battlefield, so that just that goes on afterwards. Whatever is started
/// during the pause runs.
class FieldHold {
public:
    /// Holds the running actions of the nodes that `isOnField` picks.
    void holdActions(const std::function<bool(const Node&)>& isOnField);
    /// Holds the playing armatures at and below a node.
    void holdArmatures(Node& root);
    void release();

private:
    std::vector<Weak<Node>> pausedTargets_;
    std::vector<Weak<Armature>> pausedArmatures_;
};

}  // namespace zorvanta
