#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class Space { local, world };
/// Which objects a search looks at. The object that a search starts from is always looked at.
enum class Search { active_only, include_inactive };

/// A node of the scene or of a template: a transform with ordered children and ordered components.
class Object final : public Entity {
public:
    /// A new, active root object of the scene.
    static Ref<Object> create(std::string name = "Object");

    explicit Object(std::string name);  // for the World alone
    ~Object() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }
    void set_layer_recursively(int layer);
    bool is_static() const { return static_; }
    void set_static(bool is_static) { static_ = is_static; }
    /// The names from the root down, for messages.
    std::string path() const;

    /// The own flag.
    bool is_active_self() const { return active_self_; }
    /// Active with all its ancestors, and in the scene: a template never is.
    bool is_active() const { return active_; }
    void set_active(bool active);
    bool is_template() const { return template_; }
    /// The object and its children outlive scene loads, wherever it is parented later.
    void keep_across_scenes() { kept_ = true; }

    // ---- Tree ----
    Ref<Object> parent() const { return parent_; }
    /// Keeps the world position, rotation and scale; with Space::local, the local ones. Null makes it a root.
    void set_parent(Ref<Object> parent, Space keep = Space::world);
    int child_count() const { return static_cast<int>(children_.size()); }
    /// Empty when out of range.
    Ref<Object> child(int index) const;
    /// A snapshot, so that the walk may re-parent or add children.
    std::vector<Ref<Object>> children() const;
    /// By a path of child names, "arm/hand", active or not.
    Ref<Object> find_child(std::string_view path) const;
    /// The shallowest object of that name below this one, active or not.
    Ref<Object> find_descendant(std::string_view name) const;
    /// True for the object itself, too.
    bool is_under(const Object& ancestor) const;

    // ---- Components: searches match subclasses, and go depth first, parents first ----
    template <class T>
    Ref<T> add() {
        return Ref<T>::from_handle(add_component(T::static_type()));
    }
    template <class T>
    Ref<T> get() const {
        return Ref<T>::from_handle(find_component(T::static_type()));
    }
    template <class T>
    Ref<T> get_or_add() {
        const Ref<T> found = get<T>();
        return found ? found : add<T>();
    }
    template <class T>
    std::vector<Ref<T>> get_all() const {
        std::vector<Handle> found;
        collect_own(T::static_type(), found);
        return to_refs<T>(found);
    }
    template <class T>
    Ref<T> get_in_children(Search search = Search::active_only) const {
        return Ref<T>::from_handle(find_below(T::static_type(), search));
    }
    template <class T>
    std::vector<Ref<T>> get_all_in_children(Search search = Search::active_only) const {
        std::vector<Handle> found;
        collect_below(T::static_type(), search, found);
        return to_refs<T>(found);
    }
    /// Those of each class, as `get_all_in_children` finds them, in one walk of this object and those below it.
    template <class... T>
    void collect_each_in_children(std::vector<Ref<T>>&... found) const {
        const std::array<const ComponentType*, sizeof...(T)> types{&T::static_type()...};
        std::array<std::vector<Handle>, sizeof...(T)> handles;
        collect_below(types, Search::active_only, handles);
        std::size_t index = 0;
        (append_refs(handles[index++], found), ...);
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> get_in_parents() const {
        const Ref<T> found = get<T>();
        return found || !parent_ ? found : parent_->get_in_parents<T>();
    }

    // ---- Transform: a value that is not finite is refused, and the old one stays ----
    Vec3 local_position() const { return local_position_; }
    Quat local_rotation() const { return local_rotation_; }
    Vec3 local_euler() const { return to_euler(local_rotation_); }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_position(Vec3 position);
    void set_local_rotation(Quat rotation);
    void set_local_euler(Vec3 degrees) { set_local_rotation(from_euler(degrees)); }
    void set_local_scale(Vec3 scale);
    void set_local_scale(float scale) { set_local_scale(Vec3(scale)); }

    Vec3 position() const { return world_matrix()[3]; }
    Quat rotation() const;
    Vec3 euler() const { return to_euler(rotation()); }
    Vec3 world_scale() const;
    void set_position(Vec3 position);
    void set_rotation(Quat rotation);
    void set_euler(Vec3 degrees) { set_rotation(from_euler(degrees)); }

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    /// These three change nothing for a zero direction.
    void set_forward(Vec3 direction);
    void set_up(Vec3 direction);
    void look_at(Vec3 world_point, Vec3 up = axis::up);

    void translate(Vec3 offset, Space space = Space::local);
    void rotate(Vec3 euler_degrees, Space space = Space::local);
    void rotate(Vec3 about, float degrees, Space space = Space::local);
    void rotate_around(Vec3 world_point, Vec3 world_axis, float degrees);

    Vec3 point_to_world(Vec3 local_point) const { return world_matrix() * Vec4(local_point, 1.f); }
    /// An axis of scale 0 gives 0.
    Vec3 point_to_local(Vec3 world_point) const;
    /// Directions ignore scale.
    Vec3 direction_to_world(Vec3 direction) const { return rotation() * direction; }
    Vec3 direction_to_local(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

    const Mat4& world_matrix() const {
        if (stale_) refresh();
        return world_matrix_;
    }
    /// Differs from an earlier reading whenever the world transform may have changed since.
    std::uint32_t transform_version() const {
        if (stale_) refresh();
        return transform_version_;
    }

private:
    friend class World;
    friend class ObjectBuilder;

    template <class T>
    static std::vector<Ref<T>> to_refs(const std::vector<Handle>& handles) {
        std::vector<Ref<T>> refs;
        for (const Handle handle : handles) refs.push_back(Ref<T>::from_handle(handle));
        return refs;
    }

    template <class T>
    static void append_refs(const std::vector<Handle>& handles, std::vector<Ref<T>>& refs) {
        for (const Handle handle : handles) refs.push_back(Ref<T>::from_handle(handle));
    }

    Handle add_component(ComponentType& type);
    Handle find_component(const ComponentType& type) const;
    Handle find_below(const ComponentType& type, Search search) const;
    void collect_own(const ComponentType& type, std::vector<Handle>& found) const;
    void collect_below(const ComponentType& type, Search search, std::vector<Handle>& found) const;
    /// `found[i]` gathers those of `types[i]`.
    void collect_below(std::span<const ComponentType* const> types, Search search,
                       std::span<std::vector<Handle>> found) const;
    void mark_stale();
    void refresh() const;

    std::string name_;
    std::string tag_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 local_position_;
    Quat local_rotation_;
    Vec3 local_scale_{1.f};
    mutable Mat4 world_matrix_;
    mutable Quat world_rotation_;
    mutable std::uint32_t transform_version_ = 0;
    mutable bool stale_ = true;  // a stale object has only stale children

    int layer_ = 0;
    bool static_ = false;
    bool active_self_ = true;
    bool active_ = false;
    bool template_ = false;
    bool kept_ = false;
    bool retired_ = false;
};

}  // namespace engine
