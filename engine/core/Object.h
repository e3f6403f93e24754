#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything that is reference counted. Objects belong to the main thread.
///
/// An object that loses its last reference is not freed until `freeUnreferenced` runs at the end of the
/// frame, so a plain pointer is always good for the rest of the frame in which it was obtained. What an
/// object holds is freed after the object: a destructor must not reach for its former owner.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Counts up with every object made, which orders objects the same way in every run.
    std::uint64_t serial() const { return serial_; }
    int referenceCount() const { return references_; }

    static void freeUnreferenced();
    /// How many objects exist.
    static int population();

protected:
    Object();
    virtual ~Object();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void retain() const { ++references_; }
    void release() const {
        if (--references_ == 0) condemn();
    }
    void condemn() const;
    /// A cell that points to this object until it is freed.
    const std::shared_ptr<const Object*>& lifeline() const;

    std::uint64_t serial_;
    mutable int references_ = 0;
    mutable bool condemned_ = false;
    mutable std::shared_ptr<const Object*> lifeline_;
};

/// A strong handle. It converts to and from a plain pointer, and can be held where T is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    Ref(T* object, const Object* counted) : object_(object), counted_(counted) {
        if (counted_) counted_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const Object* counted_ = nullptr;
};

/// A weak handle: null from the moment the object has lost its last strong one.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object) {
        if (object) lifeline_ = static_cast<const Object*>(object)->lifeline();
    }

    T* get() const { return lifeline_ && *lifeline_ && (*lifeline_)->references_ > 0 ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const Object*> lifeline_;
};

/// Constructs an object, runs its `init` if it has one, and hands it over; null when `init` returns false.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    if constexpr (requires { object->init(); }) {
        if (!object->init()) return nullptr;
    }
    return object;
}

/// Binds a callback to an owner: once the owner is gone, calling the result does nothing.
template <class Callback>
auto whileAlive(const Object* owner, Callback callback) {
    return [alive = Weak<const Object>(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (alive) callback(std::forward<decltype(args)>(args)...);
    };
}

/// Orders pointers to objects by age, for sets whose order must not depend on addresses.
struct BySerial {
    bool operator()(const Object* a, const Object* b) const { return a->serial() < b->serial(); }
};

}  // namespace engine
