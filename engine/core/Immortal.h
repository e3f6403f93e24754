#pragma once

namespace engine {

/// The process's one T, made on first use and never destroyed, so that nothing depends on the order in which
/// statics go at exit. A class with a private constructor befriends this function.
template <class T>
T& immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace engine
