#include "game/effects/rings/circle.h"

#include "game/effects/core/particles.h"

namespace vorn {

REGISTER_COMPONENT(Circle)
REGISTER_COMPONENT(CircleEx)

bool Circle::begin() {
    if (radius <= 0.f || min_num < 0 || max_num < min_num) return false;
    spin_ = {.speed = self_rotation_speed};
    next_emission_.set(0.f);
    return true;
}

void Circle::advance(float seconds) {
    if (next_emission_.repeat(seconds, time_emitted)) emit();
    spin_.turn(object(), axis::forward, seconds);
}

void Circle::emit() {
    const Ring ring{ShowRng::integer(min_num, max_num + 1), radius, inside};
    for (int index = 0; index < ring.count; ++index) {
        const Ref<Object> particle = spawn_under(object(), pick_one(preb_particles));
        particle->set_layer(object().layer());
        particle->set_local_scale(object().local_scale());
        particle->set_local_position(ring.point(index));
        particle->set_local_rotation(turn_about_z(random_angle()));
    }
}

bool CircleEx::begin() {
    if (inst_particles.empty()) return false;
    spin_ = {.speed = self_rotation_speed};
    const Ring ring{static_cast<int>(inst_particles.size()), radius, inside, is_random ? random_angle() : 0.f};
    for (int index = 0; index < ring.count; ++index) {
        inst_particles[index]->set_local_position(ring.point(index));
        inst_particles[index]->set_local_rotation(turn_about_z(is_random ? random_angle() : ring.angle(index)));
    }
    return true;
}

}  // namespace vorn
