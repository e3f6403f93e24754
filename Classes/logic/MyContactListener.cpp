/*
 * Turns each contact that Box2D reports into a pair of actors sorted by category, so that a reader
 * need test each combination only one way round.
 */
#include "logic/MyContactListener.h"

#include <box2d/b2_contact.h>

namespace zorvanta {

void MyContactListener::BeginContact(b2Contact* contact) {
    const auto sideOf = [](b2Fixture* fixture) {
        return MyContact::Side{categoryOf(*fixture), actorOf(*fixture)};
    };
    MyContact pair{sideOf(contact->GetFixtureA()), sideOf(contact->GetFixtureB())};
    if (pair.second.category < pair.first.category) std::swap(pair.first, pair.second);
    contacts_.push_back(std::move(pair));
}

}  // namespace zorvanta
