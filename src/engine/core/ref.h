#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class Entity;

/// A slot of the entity table and the generation that the slot had when the entity took it. Slot 0 is never used.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    Entity* entity() const;
};

namespace detail {
struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};
extern Slot* slots;
[[noreturn]] void throw_empty_reference();
}  // namespace detail

inline Entity* Handle::entity() const {
    const detail::Slot& found = detail::slots[slot];
    return found.generation == generation ? found.entity : nullptr;
}

/// What a Ref can point at: an object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle handle() const { return handle_; }

protected:
    Entity();
    /// Makes every Ref to this entity read empty, ahead of its destructor.
    void release_handle();

private:
    Handle handle_;
};

/// A weak reference that reads empty once its target is destroyed. Eight bytes: pass it by value. It can be declared,
/// copied and tested with T only forward-declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->Entity::handle() : Handle{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : handle_(target.Entity::handle()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(Ref<U> other) : handle_(other.handle()) {}

    explicit operator bool() const { return handle_.entity() != nullptr; }
    /// Null when empty. Do not keep the pointer past the call.
    T* get() const { return static_cast<T*>(handle_.entity()); }
    /// Following an empty Ref is a Fault.
    T* operator->() const {
        Entity* target = handle_.entity();
        if (!target) detail::throw_empty_reference();
        return static_cast<T*>(target);
    }
    T& operator*() const { return *operator->(); }

    /// A checked downcast: empty when the target is no U.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(handle_.entity()));
    }

    Handle handle() const { return handle_; }
    /// The caller vouches for the target's type.
    static Ref from_handle(Handle handle) {
        Ref ref;
        ref.handle_ = handle;
        return ref;
    }

    /// Empty references are equal, whether they were never set or their target is gone.
    template <class U>
    bool operator==(Ref<U> other) const {
        return handle_.entity() == other.handle().entity();
    }
    bool operator==(const Entity* other) const { return handle_.entity() == other; }

private:
    Handle handle_;
};

}  // namespace engine
