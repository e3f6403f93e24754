/*
 * Turns what a piece of work throws into a message, stored behind a lock.
 */
#include "core/Problems.h"

namespace builder {

void Problems::attempt(const Place& place, const std::function<void()>& work) {
    try {
        work();
    } catch (const SourceError& error) {
        // It already carries its place; the handler below would add a second.
        note(error);
    } catch (const std::exception& error) {
        note(SourceError(place, error.what()));
    }
}

void Problems::note(const SourceError& error) {
    const std::scoped_lock lock(mutex_);
    messages_.insert(error.what());
}

}  // namespace builder
