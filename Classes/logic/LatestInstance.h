#pragma once

#include "utils/Prelude.h"

namespace zorvanta {

/// Lets a manager of the running battle be found without a way to it.
template <class T>
class LatestInstance {
public:
    /// The one that was created last; null once that is gone.
    static T* getInstance() { return instance_.get(); }
    static void removeInstance() { instance_ = nullptr; }

protected:
    static Ref<T> remember(Ref<T> instance) {
        instance_ = instance.get();
        return instance;
    }

private:
    static inline Weak<T> instance_;
};

}  // namespace zorvanta
