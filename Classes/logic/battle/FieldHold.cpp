/*
 * Stops actions and armatures for a pause and remembers them by weak references, so that release
 * restarts just those that still exist.
 */
#include "logic/battle/FieldHold.h"

#include "engine/armature/Armature.h"
#include "engine/scene/Scheduler.h"

namespace zorvanta {

// The scheduler pauses everything at once, so the nodes that are not on the field are gathered and
// set going again straight away.
void FieldHold::holdActions(const std::function<bool(const Node&)>& isOnField) {
    std::vector<Weak<Node>> bystanders;
    for (const Weak<Node>& node : Scheduler::instance().pauseAllActions()) {
        if (node) (isOnField(*node.get()) ? pausedTargets_ : bystanders).push_back(node);
    }
    Scheduler::instance().resumeActions(bystanders);
}

void FieldHold::holdArmatures(Node& root) {
    if (auto* armature = dynamic_cast<Armature*>(&root); armature && armature->isPlaying()) {
        armature->pause();
        pausedArmatures_.emplace_back(armature);
    }
    for (Node* child : root.getChildren()) holdArmatures(*child);
}

void FieldHold::release() {
    // The lists are emptied as they are taken, so a second release finds nothing to resume.
    Scheduler::instance().resumeActions(std::exchange(pausedTargets_, {}));
    for (const Weak<Armature>& armature : std::exchange(pausedArmatures_, {})) {
        if (armature) armature->resume();
    }
}

}  // namespace zorvanta
