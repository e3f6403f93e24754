/*
 * Lets nodes come and go during a walk: leaving blanks a slot, joining appends one, and tidy
 * closes the gaps and restores the order before the next walk.
 */
#include "engine/scene/Roster.h"

#include <algorithm>

namespace engine {

void Roster::setMember(Node& node, bool member) {
    int& index = (node.*seat_).index;
    if (member == (index >= 0)) return;
    if (member) {
        index = static_cast<int>(nodes_.size());
        nodes_.push_back(&node);
    } else {
        nodes_[std::exchange(index, -1)] = nullptr;
    }
    changed_ = true;
}

void Roster::tidy() {
    if (!std::exchange(changed_, false)) return;
    std::erase(nodes_, nullptr);
    // An insertion sort: only the newcomers are out of place, and unlike std::stable_sort it allocates
    // nothing.
    for (auto next = nodes_.begin(); next != nodes_.end(); ++next) {
        const int priority = (*next)->updatePriority_;
        // Equals stay put, so a newcomer of priority 2 turns 0, 5, 5, 2 into 0, 2, 5, 5.
        if (next == nodes_.begin() || next[-1]->updatePriority_ <= priority) continue;
        std::rotate(std::ranges::upper_bound(nodes_.begin(), next, priority, {}, &Node::updatePriority_),
                    next, next + 1);
    }
    // Slots have moved, and a stale index would make setMember blank another node's place.
    for (int index = 0; Node * node : nodes_) (node->*seat_).index = index++;
}

}  // namespace engine
