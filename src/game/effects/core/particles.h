#pragma once

#include "game/foundation/util/scene_helpers.h"
#include "game/prelude.h"

namespace vorn {

// Helpers for effects whose particles are scene objects.

/// An unturned copy at a world point, parented to `parent` with its world size kept.
Ref<Object> spawn_under(Ref<Object> parent, Ref<Object> source, Vec3 world_point = {}, Quat world_rotation = {});

/// Empty for an empty list.
Ref<Object> pick_one(const std::vector<Ref<Object>>& templates);
/// Each axis is drawn by itself.
Vec3 random_between(Vec3 a, Vec3 b);
inline Vec3 random_within(Vec3 extents) { return random_between(-extents, extents); }
inline float random_angle() { return ShowRng::real(0.f, 360.f); }
inline Quat turn_about_z(float degrees) { return angle_axis(degrees, axis::forward); }

template <class T>
void hide_all(const std::vector<Ref<T>>& particles) {
    for (const Ref<T> particle : particles) set_shown(particle, false);
}

template <class T>
bool is_hidden(Ref<T> particle) {
    return particle && !object_of(particle)->is_active_self();
}

/// A pool's particle is free while it is hidden.
template <class T>
Ref<T> first_hidden(const std::vector<Ref<T>>& pool) {
    const auto found = std::ranges::find_if(pool, is_hidden<T>);
    return found == pool.end() ? nullptr : *found;
}

/// Evenly spaced directions in the xy plane.
struct Ring {
    int count = 1;
    float radius = 0.f;
    bool inside = false;  // each point at a random distance up to the radius
    float start_angle = random_angle();

    float angle(int index) const { return start_angle + 360.f / static_cast<float>(count) * static_cast<float>(index); }
    Vec3 point(int index) const;
};

/// A random point of the box `center` plus or minus `extents`, turned as the emitter is in its parent.
Vec3 random_point_in_box(const Object& emitter, Vec3 center, Vec3 extents);

/// A child of an effect, made on demand, that keeps particles which destroy themselves.
class ParticleHolder {
public:
    explicit ParticleHolder(std::string name) : name_(std::move(name)) {}

    int count() const { return holder_ ? holder_->child_count() : 0; }
    /// A copy at a random point of the emitter's box, with a random turn about z.
    Ref<Object> scatter(Object& emitter, Ref<Object> source, Vec3 center, Vec3 extents);
    /// False while it still has particles.
    bool release_if_empty();

private:
    std::string name_;
    Ref<Object> holder_;
};

}  // namespace vorn
