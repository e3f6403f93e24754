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
    if (!std::ranges::is_sorted(nodes_, {}, &Node::updatePriority_)) {
        std::ranges::stable_sort(nodes_, {}, &Node::updatePriority_);
    }
    for (int index = 0; Node * node : nodes_) (node->*seat_).index = index++;
}

}  // namespace engine
