/*
 * Sends a set of particles out to points on a ring and plays an optional look on each along the
 * way. `launch` does the sending for all the variants, which differ in where the particles come
 * from and in how the end is found. `Spread` spawns copies in `begin` and then waits for their
 * moves to arrive. The pooled variants build their list once in `Preloading`, so that must run
 * before `begin`, and they end on a countdown instead.
 */
#include "game/effects/rings/spread.h"

#include "game/effects/core/particles.h"
#include "game/effects/motion/move_straight.h"
#include "game/effects/tweens/scaling.h"
#include "game/effects/tweens/tinted_blend.h"
#include "game/foundation/sprites/normal_plane.h"

namespace vorn {

REGISTER_COMPONENT(RingSpread)
REGISTER_COMPONENT(Spread)
REGISTER_COMPONENT(PooledSpread)
REGISTER_COMPONENT(SpreadEx)
REGISTER_COMPONENT(SpreadEx2)
REGISTER_COMPONENT(SpreadEx3)

namespace {

// Sets only the start of the move, adding the mover if the particle has none. `launch` fills in
// the end point and the duration later.
Ref<MoveAccelStraight> move_from(Object& particle, Vec3 start) {
    const Ref<MoveAccelStraight> move = particle.get_or_add<MoveAccelStraight>();
    move->a_pos = start;
    return move;
}

}  // namespace

void RingSpread::launch(const std::vector<Particle>& particles) const {
    const Ring ring{static_cast<int>(particles.size()), radius, inside};
    for (int index = 0; index < ring.count; ++index) {
        const auto& [move, look] = particles[index];
        // A skipped entry still counts in the ring's size, so the others keep their own points.
        if (!move) continue;
        move->b_pos = ring.point(index);
        move->life_time = life_time;
        move->PlayStart();
        if (look) look->PlayStart();
    }
}

// Every check comes before the first spawn, so a refused start leaves no copies behind.
bool Spread::begin() {
    if (life_time <= 0.f) return refuse("life_time", life_time);
    if (radius <= 0.f) return refuse("radius", radius);
    if (num <= 0) return refuse("num", static_cast<float>(num));
    if (preb_particles.empty()) {
        return refuse_start("{}> preb_particles == null || preb_particles.Length <= 0", object().name());
    }

    std::vector<Particle> particles;
    for (int index = 0; index < num; ++index) {
        Object& copy = *spawn_under(object(), pick_one(preb_particles), object().position());
        particles.push_back({move_from(copy, copy.local_position()),
                             TintedAlphaBlend::set_up_on(copy, TintedAlphaBlend::SubState::FadeIn, life_time)});
        particles.back().move->boomerang = false;
    }
    launch(particles);
    // The copies were spawned at the object's old position and their start points are local to it,
    // so this step comes after the loop that reads them.
    object().set_local_position(cur_pos);
    return true;
}

void Spread::RunStop() {
    const auto has_arrived = [](Ref<MoveAccelStraight> move) {
        return move->cur_state() == State::Completed || move->cur_state() == State::None;
    };
    // `advance` stops the effect at once, so the waiting is done here. The search covers all
    // children, including copies from earlier starts, and it also passes when no mover is left.
    if (std::ranges::all_of(object().get_all_in_children<MoveAccelStraight>(), has_arrived)) BaseEffect::RunStop();
}

bool PooledSpread::Preloading() {
    // Filled only while empty, so later starts reuse the same objects. An empty result is tried
    // again at the next preloading.
    if (particles_.empty()) particles_ = make_particles();
    return true;
}

bool PooledSpread::begin() {
    launch(particles_);
    time_left_.set(life_time);
    return true;
}

void PooledSpread::RunStop() {
    // Ends when `life_time` has run out, or early when the object has no children left.
    if (time_left_.run(Time::delta()) || object().child_count() == 0) replay_or_complete(loop);
}

std::vector<RingSpread::Particle> SpreadEx::make_particles() {
    std::vector<Particle> particles;
    for (int index = 0; index < num; ++index) {
        Object& copy =
            *instantiate(pick_one(preb_particles),
                         {.parent = object(), .position = object().position(), .rotation = object().rotation()});
        particles.push_back({move_from(copy, {}), set_up_look(copy)});
    }
    return particles;
}

Ref<BaseEffect> SpreadEx::set_up_look(Object& particle) const {
    if (const auto plane = particle.get_in_children<NormalPlane>(Search::include_inactive)) plane->makeInit();
    return TintedAlphaBlend::set_up_on(particle, TintedAlphaBlend::SubState::PingPong, life_time);
}

Ref<BaseEffect> SpreadEx2::set_up_look(Object& particle) const {
    const Ref<Scaling> scaling = particle.get<Scaling>();
    if (scaling) scaling->life_time = life_time;
    // May be null: `launch` then plays the move alone.
    return scaling;
}

std::vector<RingSpread::Particle> SpreadEx3::make_particles() {
    std::vector<Particle> particles;
    for (const Ref<Object> particle : inst_particles) {
        // The start position is read when the list is built, not at each start, so a replay sets
        // out from the original place and not from the ring.
        particles.push_back({move_from(*particle, particle->local_position()), particle->get<Scaling>()});
    }
    return particles;
}

}  // namespace vorn
