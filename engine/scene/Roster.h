#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A list of nodes that they join and leave in constant time, also while it is being walked.
/// It is ordered by the nodes' update priority, then by when they joined.
class Roster {
public:
    explicit Roster(Node::Seat Node::*seat) : seat_(seat) {}

    void setMember(Node& node, bool member);

    /// Visits the nodes that were members at the start and still are when their turn comes.
    template <class Visit>
    void forEach(Visit visit) {
        tidy();
        // NOLINTNEXTLINE(modernize-loop-convert): a visit may add members, which moves the list.
        for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
            if (Node* node = nodes_[i]) visit(*node);
        }
    }

private:
    void tidy();

    Node::Seat Node::*seat_;
    std::vector<Node*> nodes_;  ///< Null where a node has left.
    bool changed_ = false;
};

}  // namespace engine
