#pragma once

#include <map>
#include <queue>
#include <vector>

#include "actors/SerialSet.h"

namespace zorvanta {

/// Keeps count of actors that are made once and used many times, with a stock of idle ones for each record
/// id. Once it has seen its busiest moment it allocates no more, and what is idle is never walked.
template <class T>
class Pool {
public:
    /// Puts the oldest idle actor of that id in play, or else the one that `create` gives. If that gives null
    /// so does this, now and for every later request, so that a broken record is reported only once.
    template <class Create>
    T* take(int id, Create create) {
        Stock& stock = stocks_[id];
        T* actor = nullptr;
        if (!stock.idle.empty()) {
            actor = stock.idle.top();
            stock.idle.pop();
        } else if (!stock.broken) {
            actor = create();
            stock.broken = actor == nullptr;
        }
        if (actor) active_.insert(actor);
        return actor;
    }

    /// Takes back the actors that have hidden themselves. `retire` is told of each, and gives its id.
    template <class Retire>
    void takeBackHidden(Retire retire) {
        active_.eraseIf([&](T* actor) {
            if (actor->isVisible()) return false;
            stocks_[retire(*actor)].idle.push(actor);
            return true;
        });
    }

    const SerialSet<T>& active() const { return active_; }

private:
    struct Younger {
        bool operator()(const T* a, const T* b) const { return a->serial() > b->serial(); }
    };
    struct Stock {
        std::priority_queue<T*, std::vector<T*>, Younger> idle;
        bool broken = false;
    };

    SerialSet<T> active_;
    std::map<int, Stock> stocks_;
};

}  // namespace zorvanta
