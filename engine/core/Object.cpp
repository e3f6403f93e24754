/*
 * Counts objects and frees those without references. Losing the last reference only lists an
 * object; freeUnreferenced later deletes it, or spares it if it was picked up again. Weak handles
 * watch a shared cell that the destructor clears.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct Census {
    std::uint64_t lastSerial = 0;
    int population = 0;
    std::vector<const Object*> condemned;
};

}  // namespace

Object::Object() : serial_(++immortal<Census>().lastSerial) {
    ++immortal<Census>().population;
}

Object::~Object() {
    if (lifeline_) *lifeline_ = nullptr;
    --immortal<Census>().population;
}

void Object::freeUnreferenced() {
    // The list grows while it is walked, as each destructor lets go of what its object held.
    auto& condemned = immortal<Census>().condemned;
    // If A holds the only reference to B, deleting A at index 0 appends B, which index 1 then
    // frees.
    for (std::size_t i = 0; i < condemned.size(); ++i) {  // NOLINT(modernize-loop-convert)
        const Object* object = condemned[i];
        if (object->references_ == 0) {
            delete object;
        } else {
            object->condemned_ = false;
        }
    }
    condemned.clear();
}

int Object::population() {
    return immortal<Census>().population;
}

void Object::condemn() const {
    // The flag keeps an object from being listed, and so deleted, twice.
    if (!std::exchange(condemned_, true)) immortal<Census>().condemned.push_back(this);
}

const std::shared_ptr<const Object*>& Object::lifeline() const {
    if (!lifeline_) lifeline_ = std::make_shared<const Object*>(this);
    return lifeline_;
}

}  // namespace engine
