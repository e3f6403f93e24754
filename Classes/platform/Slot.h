#pragma once

namespace zorvanta {

/// Calls the callback in a slot, if there is one. The slot is copied, because a callback may empty or
/// refill the slot that it is called from.
template <class Slot, class... Args>
void callSlot(Slot slot, const Args&... args) {
    if (slot) slot(args...);
}

}  // namespace zorvanta
