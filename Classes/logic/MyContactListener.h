#pragma once

#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "actors/SensorBody.h"

namespace zorvanta {

/// Two actors that have begun to overlap. It names the actors and not their fixtures, because a hit destroys
/// bodies that later contacts of the same frame have touched too.
struct MyContact {
    struct Side {
        Category category;
        Ref<Node> actor;
    };

    /// `first` has the lower category.
    Side first;
    Side second;
};

/// Notes the contacts of a world step, for the battle to apply afterwards.
class MyContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;

    /// In the order in which they began. The reader empties the list.
    std::vector<MyContact>& getContacts() { return contacts_; }

private:
    std::vector<MyContact> contacts_;
};

}  // namespace zorvanta
