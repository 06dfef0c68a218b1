/*
 * Places copies of templates for particle effects and draws their random points and angles.
 * ParticleHolder gathers scattered copies under one child object, whose child count tells when the
 * last has gone and the holder can be released.
 */
#include "game/effects/core/particles.h"

#include "game/foundation/util/array_util.h"

namespace vorn {

Ref<Object> spawn_under(Ref<Object> parent, Ref<Object> source, Vec3 world_point, Quat world_rotation) {
    const Ref<Object> copy = instantiate(source, {.position = world_point, .rotation = world_rotation});
    copy->set_parent(parent);
    return copy;
}

Ref<Object> pick_one(const std::vector<Ref<Object>>& templates) {
    return templates.empty() ? nullptr : random_element<ShowRng>(templates);
}

Vec3 random_between(Vec3 a, Vec3 b) {
    return {ShowRng::real(a.x, b.x), ShowRng::real(a.y, b.y), ShowRng::real(a.z, b.z)};
}

Vec3 Ring::point(int index) const {
    // The point lies on the x axis and is then turned: 4 points from a start angle of 30 stand at
    // 30, 120, 210 and 300 degrees.
    return turn_about_z(angle(index)) * Vec3(inside ? ShowRng::real(0.f, radius) : radius, 0.f, 0.f);
}

Vec3 random_point_in_box(const Object& emitter, Vec3 center, Vec3 extents) {
    // The centre is turned too, so an off-centre box swings around the emitter.
    return emitter.local_rotation() * (center + random_within(extents));
}

Ref<Object> ParticleHolder::scatter(Object& emitter, Ref<Object> source, Vec3 center, Vec3 extents) {
    if (!holder_) {
        holder_ = Object::create(name_);
        holder_->set_parent(emitter);
        // Reset after parenting, so that the particles' local positions count from the emitter
        // itself.
        holder_->set_local_position({});
        holder_->set_local_scale(1.f);
    }
    const Ref<Object> copy = spawn_under(holder_, source);
    copy->set_local_position(random_point_in_box(emitter, center, extents));
    copy->set_local_rotation(turn_about_z(random_angle()));
    return copy;
}

bool ParticleHolder::release_if_empty() {
    if (count() > 0) return false;
    // Clearing the reference lets the next scatter make a new holder.
    destroy(std::exchange(holder_, nullptr));
    return true;
}

}  // namespace vorn
