/*
 * Throws copies either in one burst or at intervals. The burst sets up its copies at the start and
 * stops at the first advance, but completes only when its holder is empty. The emitter counts down
 * its life time and spawns a group at each term.
 */
#include "game/effects/debris/eject.h"

#include "game/effects/motion/arcs.h"
#include "game/effects/tweens/tinted_blend.h"

namespace vorn {

REGISTER_COMPONENT(Eject)
REGISTER_COMPONENT(EjectEx)

bool Eject::begin() {
    if (max_particles <= 0) return refuse_start("max_particles '0'");
    // An odd count gives the left side one more: of 5 copies, 2 go right and 3 left.
    for (int index = 0; index < max_particles; ++index)
        throw_copy(index < max_particles / 2 ? axis::right : axis::left);
    return true;
}

void Eject::throw_copy(Vec3 side) {
    const Ref<Object> copy = particles_.scatter(object(), prefParticle, center, size);
    copy->set_local_scale(ShowRng::real(min_scale, max_scale));

    const Ref<Parabola> arc = copy->get_or_add<Parabola>();
    arc->dir = side;
    arc->distance = ShowRng::real(min_distance, max_distance);
    arc->max_height = ShowRng::real(min_height, max_height);
    arc->life_time = ShowRng::real(min_life_time, max_life_time);
    // A turn of 360 degrees over a life of .5 becomes 720 a second.
    arc->rot_speed = arc->life_time > 0.f ? rot_speed / arc->life_time : 0.f;
    arc->finish_type = FinishType::Destroyed;

    TintedAlphaBlend::set_up_on(*copy, TintedAlphaBlend::SubState::PingPong, arc->life_time)->PlayStart();
    // The arc destroys the copy when it finishes, so a copy whose arc does not start is destroyed
    // here.
    if (!arc->PlayStart()) destroy(copy);
}

void Eject::RunStop() {
    if (particles_.release_if_empty()) BaseEffect::RunStop();
}

bool EjectEx::begin() {
    time_left_.extend(life_time);
    return num_per_term > 0 || refuse_start("num_per_term: {}", num_per_term);
}

void EjectEx::advance(float seconds) {
    // The end is checked first, so a term that runs out in the same frame emits nothing.
    if (time_left_.run(seconds)) return Stop();
    if (!_cur_term_time.repeat(seconds, term_time)) return;
    for (int index = 0; index < num_per_term; ++index) emit_copy();
}

void EjectEx::emit_copy() const {
    const auto flight =
        spawn_under(goParent, template_effect, pivot->position())->get_or_add<MoveParabolicTrajectory>();
    flight->gravity = ShowRng::real(gravity_min, gravity_max);
    flight->init_velocity = random_between(init_velocity_min, init_velocity_max);
    flight->rot_speed = ShowRng::real(rot_speed_min, rot_speed_max);
}

}  // namespace vorn
