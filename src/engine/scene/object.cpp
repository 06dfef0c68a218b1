/*
 * Keeps a tree of objects, finds objects and components in it, and works out world transforms from
 * local ones. Setters store only local values and mark the object and those below it stale; the
 * next reading of a world matrix or rotation rebuilds the cached pair, parents first. World-space
 * setters convert their argument through the parent and end in the local setters. Changes of
 * parent or activity go through the World.
 */
#include "engine/scene/object.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// a / b for each axis, with `fallback` where b is too small to divide by.
Vec3 divide_or(Vec3 a, Vec3 b, Vec3 fallback) {
    // The fallback is a copy that doubles as the result, so a skipped axis keeps it: (6, 6, 6) by
    // (2, 0, 3) with a fallback of 1 gives (3, 1, 2).
    for (int i = 0; i < 3; ++i) {
        if (std::abs(b[i]) > 1e-9f) fallback[i] = a[i] / b[i];
    }
    return fallback;
}

}  // namespace

Ref<Object> Object::create(std::string name) {
    Object& object = World::get().insert(std::make_unique<Object>(std::move(name)), nullptr);
    object.active_ = true;
    return object;
}

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() { release_handle(); }

void Object::set_layer_recursively(int layer) {
    layer_ = layer;
    for (const auto& child : children_) child->set_layer_recursively(layer);
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void Object::set_active(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    World::get().refresh_activity(*this);
}

// ---- Tree ----

void Object::set_parent(Ref<Object> parent, Space keep) {
    if (parent.get() == parent_) return;
    if (template_ || (parent && parent->template_)) throw Fault("a template cannot be re-parented or given children");
    // is_under() is true for the object itself, so this also refuses an object as its own parent.
    // A loop in the tree would make the recursive walks endless.
    if (parent && parent->is_under(*this)) throw Fault("an object cannot be put under itself");

    // Read before the move, since all of these but the local scale depend on the parent.
    const Vec3 old_position = position(), old_world_scale = world_scale(), old_local_scale = local_scale_;
    const Quat old_rotation = rotation();
    World::get().move(*this, parent.get());
    if (keep == Space::world) {
        set_position(old_position);
        set_rotation(old_rotation);
        // With a local scale of 1, world_scale() gives what the new ancestors contribute: an old
        // world scale of 6 under a parent of scale 2 becomes a local 3. The rotation is set first
        // because under an uneven scale that contribution depends on it.
        set_local_scale(1.f);
        set_local_scale(divide_or(old_world_scale, world_scale(), old_local_scale));
    }
    World::get().refresh_activity(*this);
}

Ref<Object> Object::child(int index) const {
    return index >= 0 && index < child_count() ? children_[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& each : children_) snapshot.emplace_back(*each);
    return snapshot;
}

Ref<Object> Object::find_child(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& each : children_) {
        // Only the first child of a matching name is followed; if it lacks the rest of the path, a
        // later sibling of that name is not tried.
        if (each->name_ != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? Ref<Object>(*each) : each->find_child(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Object> Object::find_descendant(std::string_view name) const {
    std::vector<const Object*> queue{this};
    // Breadth first, so the shallowest match wins. The queue grows during the loop, hence the
    // index instead of an iterator.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& each : queue[i]->children_) {
            if (each->name_ == name) return *each;
            if (!each->children_.empty()) queue.push_back(each.get());
        }
    }
    return nullptr;
}

bool Object::is_under(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->is_under(ancestor));
}

// ---- Components ----

Handle Object::add_component(ComponentType& type) {
    auto made = type.make();
    if (!made) throw Fault(fmt::format("{} is abstract", type.name()));
    Component& component = World::attach(*this, std::move(made));
    World::get().refresh_running(component);
    return component.handle();
}

Handle Object::find_component(const ComponentType& type) const {
    for (const auto& component : components_) {
        if (component->component_type().is_a(type)) return component->handle();
    }
    return {};
}

Handle Object::find_below(const ComponentType& type, Search search) const {
    if (const Handle own = find_component(type); own.slot != 0) return own;
    for (const auto& each : children_) {
        // Only the child's own flag counts. An inactive child hides its whole subtree, but the
        // starting object is searched even under an inactive ancestor.
        if (search == Search::active_only && !each->active_self_) continue;
        if (const Handle below = each->find_below(type, search); below.slot != 0) return below;
    }
    return {};
}

void Object::collect_own(const ComponentType& type, std::vector<Handle>& found) const {
    for (const auto& component : components_) {
        if (component->component_type().is_a(type)) found.push_back(component->handle());
    }
}

void Object::collect_below(const ComponentType& type, Search search, std::vector<Handle>& found) const {
    collect_own(type, found);
    for (const auto& each : children_) {
        if (search == Search::include_inactive || each->active_self_) each->collect_below(type, search, found);
    }
}

void Object::collect_below(std::span<const ComponentType* const> types, Search search,
                           std::span<std::vector<Handle>> found) const {
    // The objects of a large tree lie apart in memory: what is read next is asked for first, so that it comes together.
    for (const auto& each : children_) {
        __builtin_prefetch(&each->children_);
        __builtin_prefetch(&each->active_self_);
    }
    for (const auto& component : components_) __builtin_prefetch(component.get());
    for (const auto& component : components_) {
        const ComponentType& own = component->component_type();
        for (std::size_t index = 0; index < types.size(); ++index) {
            if (own.is_a(*types[index])) found[index].push_back(component->handle());
        }
    }
    for (const auto& each : children_) {
        if (search == Search::include_inactive || each->active_self_) each->collect_below(types, search, found);
    }
}

// ---- Transform ----

void Object::mark_stale() {
    // Everything below a stale object is stale already, so the walk can stop here, and several
    // setters in a row cost one walk of the subtree.
    if (std::exchange(stale_, true)) return;
    for (const auto& each : children_) each->mark_stale();
}

void Object::refresh() const {
    const glm::mat3 turn = glm::mat3_cast(local_rotation_);
    world_matrix_ = Mat4(Vec4(turn[0] * local_scale_.x, 0.f), Vec4(turn[1] * local_scale_.y, 0.f),
                         Vec4(turn[2] * local_scale_.z, 0.f), Vec4(local_position_, 1.f));
    world_rotation_ = local_rotation_;
    if (parent_) {
        // This call refreshes a stale parent, so its world_rotation_ can be read directly on the
        // next line. It also keeps a fresh object from standing under a stale one, which
        // mark_stale() relies on.
        world_matrix_ = parent_->world_matrix() * world_matrix_;
        world_rotation_ = parent_->world_rotation_ * local_rotation_;
    }
    ++transform_version_;
    stale_ = false;
}

void Object::set_local_position(Vec3 position) {
    if (position == local_position_ || !is_finite(position)) return;
    local_position_ = position;
    mark_stale();
}

void Object::set_local_rotation(Quat rotation) {
    const float length = glm::length(rotation);
    // Dividing by the length keeps the stored rotation a unit quaternion, so that its conjugate
    // can serve as its inverse.
    if (rotation == local_rotation_ || !std::isfinite(length) || length == 0.f) return;
    local_rotation_ = rotation / length;
    mark_stale();
}

void Object::set_local_scale(Vec3 scale) {
    if (scale == local_scale_ || !is_finite(scale)) return;
    local_scale_ = scale;
    mark_stale();
}

Quat Object::rotation() const {
    if (stale_) refresh();
    return world_rotation_;
}

Vec3 Object::world_scale() const {
    if (!parent_) return local_scale_;
    const Vec3 inherited = parent_->world_scale();
    if (inherited.x == inherited.y && inherited.x == inherited.z) return inherited * local_scale_;
    // Under an uneven scale a turned child is sheared; this is the stretch along its own axes.
    const glm::mat3 turn = glm::mat3_cast(local_rotation_);
    // The squares of a unit axis add up to 1, so each dot product is a weighted mean of the
    // inherited scale. With an inherited (2, 1, 1) and a quarter turn about z, the child's x axis
    // lies along y and gets 1, and its y axis gets 2.
    return local_scale_ * Vec3(glm::dot(turn[0] * turn[0], inherited), glm::dot(turn[1] * turn[1], inherited),
                               glm::dot(turn[2] * turn[2], inherited));
}

void Object::set_position(Vec3 position) {
    // Checked before the conversion, because a parent of scale 0 would turn a NaN into 0, which
    // the local setter would accept.
    if (is_finite(position)) set_local_position(parent_ ? parent_->point_to_local(position) : position);
}

void Object::set_rotation(Quat rotation) {
    set_local_rotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::set_forward(Vec3 direction) {
    if (normalized(direction) != Vec3(0.f)) set_rotation(look_rotation(direction));
}

void Object::set_up(Vec3 direction) {
    if (normalized(direction) != Vec3(0.f)) set_rotation(from_to_rotation(axis::up, direction));
}

void Object::look_at(Vec3 world_point, Vec3 up) {
    const Vec3 direction = normalized(world_point - position());
    if (direction != Vec3(0.f)) set_rotation(look_rotation(direction, up));
}

void Object::translate(Vec3 offset, Space space) {
    // A local offset is turned but not scaled: one unit forward is one world unit, whatever the
    // object's scale.
    set_position(position() + (space == Space::local ? direction_to_world(offset) : offset));
}

void Object::rotate(Vec3 euler_degrees, Space space) {
    const Quat turn = from_euler(euler_degrees);
    // A turn multiplied on the right acts about the object's own axes, one on the left about the
    // world's.
    space == Space::local ? set_local_rotation(local_rotation_ * turn) : set_rotation(turn * rotation());
}

void Object::rotate(Vec3 about, float degrees, Space space) {
    const Quat turn = angle_axis(degrees, about);
    space == Space::local ? set_local_rotation(local_rotation_ * turn) : set_rotation(turn * rotation());
}

void Object::rotate_around(Vec3 world_point, Vec3 world_axis, float degrees) {
    // From (3, 0, 0), a turn of 180 degrees about y around (1, 0, 0) takes the offset (2, 0, 0) to
    // (-2, 0, 0), so the object lands at (-1, 0, 0).
    set_position(world_point + angle_axis(degrees, world_axis) * (position() - world_point));
    rotate(world_axis, degrees, Space::world);
}

Vec3 Object::point_to_local(Vec3 world_point) const {
    // Undoes the steps of refresh() in reverse, from the root down. With position 1 and scale 2, a
    // 7 gives (7 - 1) / 2 = 3. No matrix is inverted, so an axis of scale 0 does no harm to the
    // others.
    const Vec3 in_parent = parent_ ? parent_->point_to_local(world_point) : world_point;
    return divide_or(glm::conjugate(local_rotation_) * (in_parent - local_position_), local_scale_, Vec3(0.f));
}

}  // namespace engine
