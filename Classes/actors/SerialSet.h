#pragma once

#include <algorithm>
#include <vector>

#include "utils/Prelude.h"

namespace zorvanta {

/// A set of objects that it does not own, oldest first, so that every run walks them in the same order.
/// It is a sorted array: once it has grown to its largest size it allocates no more.
template <class T>
class SerialSet {
public:
    void insert(T* object) {
        const auto place = std::ranges::lower_bound(objects_, object, BySerial{});
        if (place == objects_.end() || *place != object) objects_.insert(place, object);
    }

    void erase(const T* object) { std::erase(objects_, object); }

    /// Asks about each object once, in order.
    template <class Predicate>
    void eraseIf(Predicate predicate) {
        std::erase_if(objects_, predicate);
    }

    /// Unlike a plain loop, this lets `visit` insert and erase. It meets a newcomer only if that is younger
    /// than the object being visited.
    template <class Visit>
    void forEach(Visit visit) const {
        for (std::size_t next = 0; next < objects_.size();) {
            T* object = objects_[next];
            visit(*object);
            const bool inPlace = next < objects_.size() && objects_[next] == object;
            next = inPlace ? next + 1 : std::ranges::upper_bound(objects_, object, BySerial{}) - begin();
        }
    }

    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }
    bool empty() const { return objects_.empty(); }
    std::size_t size() const { return objects_.size(); }
    /// The youngest.
    T* back() const { return objects_.back(); }

private:
    std::vector<T*> objects_;
};

}  // namespace zorvanta
