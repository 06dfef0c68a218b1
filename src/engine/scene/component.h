#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"

/// Opens a component class: `COMPONENT(Spinner, Component)`. What follows it is public.
#define COMPONENT(Name, Base)                      \
public:                                            \
    using Super = Base;                            \
    static ::engine::ComponentType& static_type(); \
    ::engine::ComponentType& component_type() const override;

/// Makes the class known to content by its name. Once, in its source file, with the headers of every class that its
/// FIELDS refer to included.
#define REGISTER_COMPONENT(Name)                                                    \
    ::engine::ComponentType& Name::static_type() {                                  \
        static ::engine::ComponentType type(#Name, std::type_identity<Name>());     \
        return type;                                                                \
    }                                                                               \
    ::engine::ComponentType& Name::component_type() const { return static_type(); } \
    [[maybe_unused]] static const ::engine::ComponentType& registered_##Name = Name::static_type();

namespace engine {

class ContentCheck;
class Collider;
class Component;
class Object;
class World;

struct Contact {
    Ref<Object> other;  // the object of the other rigid body, or of the other collider when it has none
    Ref<Collider> other_collider;
    Vec3 point;
};

/// What the engine knows of a component class.
class ComponentType {
public:
    template <class T>
    ComponentType(std::string_view name, std::type_identity<T>);

    static ComponentType* find(std::string_view name);
    static std::vector<std::string> all_names();

    std::string_view name() const { return name_; }
    bool is_a(const ComponentType& other) const {
        return depth_ == other.depth_ ? this == &other : depth_ > other.depth_ && base_->is_a(other);
    }
    /// Null for an abstract class.
    std::unique_ptr<Component> make() const;
    /// With those of its bases. `sample` is any component of this class.
    const FieldTable& fields(Component& sample);

private:
    friend class Component;
    friend class World;

    void enrol();

    std::string_view name_;
    ComponentType* base_ = nullptr;
    int depth_ = 0;
    int update_priority_ = 0;
    std::unique_ptr<Component> (*make_)() = nullptr;
    void (*list_own_fields_)(Component&, FieldCollector&) = nullptr;
    std::optional<FieldTable> fields_;
    // Cleared by the default hooks at their first call, so that a class without the hook is never called again.
    bool has_update_ = true;
    bool has_late_update_ = true;
};

/// Behaviour or data on an object. Content can switch one off with `enabled: false`.
class Component : public Entity {
public:
    /// Classes with a lower priority are created, started and updated first; equals go in creation order.
    static constexpr int update_priority = 0;

    ~Component() override;

    static ComponentType& static_type();
    virtual ComponentType& component_type() const;

    /// Not yet there while the constructor runs.
    Object& object() const { return *object_; }

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, and on an active object of the scene.
    bool is_running() const { return running_; }

    /// Reports what the content must hold beyond the types of the fields (see ContentCheck). Only the content check
    /// calls it, once every field of the tree is read.
    virtual void check_content(ContentCheck&) const {}

    /// Runs the first step at once. The routine goes on while the component is disabled, and ends when the component
    /// is destroyed or its object is deactivated.
    void start_routine(Routine routine);
    /// A routine that waits and then calls `action`.
    void call_after(float seconds, std::function<void()> action);
    void stop_routines();

protected:
    Component() = default;

    /// At the object's first activation, inside the call that makes or activates it, even when disabled.
    virtual void on_create() {}
    virtual void on_enable() {}
    virtual void on_disable() {}
    /// Once, before the first update; never inside the call that made the component.
    virtual void on_start() {}
    /// When a contact begins; also while disabled.
    virtual void on_contact(const Contact&) {}
    /// From an Animator on the same object.
    virtual void on_animation_event(std::string_view /*name*/, int /*value*/) {}
    virtual void on_animator_state(std::string_view /*state*/) {}
    /// To every running component.
    virtual void on_focus_change(bool /*has_focus*/) {}
    /// At the end of the frame, or at scene unload, before the object's children go. Only after `on_create`.
    virtual void on_destroy() {}

private:
    friend class Object;
    friend class World;

    // Override these freely; they are private only because an override must not call the default.
    virtual void on_update();
    virtual void on_late_update();

    Object* object_ = nullptr;
    std::uint64_t order_ = 0;  // priority, then creation
    std::uint32_t routine_epoch_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool start_queued_ = false;
    bool retired_ = false;
};

template <class T>
ComponentType::ComponentType(std::string_view name, std::type_identity<T>)
    : name_(name), update_priority_(T::update_priority) {
    if constexpr (!std::is_same_v<T, Component>) base_ = &T::Super::static_type();
    if constexpr (std::is_default_constructible_v<T>) {
        make_ = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    if constexpr (FieldAccess::has_own_list<T>()) {
        list_own_fields_ = [](Component& component, FieldCollector& collector) {
            FieldAccess::list(static_cast<T&>(component), collector);
        };
    }
    enrol();
}

}  // namespace engine
