/*
 * Particles are created once, hidden, and then reused: an emission shows a hidden one at its start
 * point, each frame moves it along its direction, and it hides again after its set distance.
 * init() fills the swarms, startNow() sets the state to RUN, and only in that state does
 * on_update() move anything. All swarms share one emission timer, but each launches its own
 * particle. The derived emitters change the style, the speed rule, or how a run starts and ends.
 */
#include "game/effects/emitters/field_emitters.h"

#include "engine/render/renderer.h"
#include "game/effects/core/materials.h"
#include "game/effects/core/particles.h"

namespace vorn {

REGISTER_COMPONENT(FieldEmitter)
REGISTER_COMPONENT(GunCampFire)
REGISTER_COMPONENT(GunSmoke)
REGISTER_COMPONENT(GunDurt)
REGISTER_COMPONENT(GunFireball)

Vec3 FieldEmitter::ETT_INFO::GetRandomRange() const { return random_within(rand_range); }

void FieldEmitter::Swarm::launch(ETT& particle) const {
    particle.moving_dist = 0.f;
    particle.go->set_local_position(particle.start_coord);
    show_age(particle, 0.f);
    set_shown(particle.go, true);
}

bool FieldEmitter::Swarm::advance(float seconds, bool emit) {
    // An emission that finds no hidden particle stays pending. Further ones merge with it, so at
    // most one particle is launched per call.
    next_show = next_show || emit;
    bool any_shown = false;
    for (ETT& particle : particles) {
        if (!is_hidden(particle.go)) {
            any_shown = true;
            fly(particle, seconds);
        } else if (std::exchange(next_show, false)) {
            launch(particle);
        }
    }
    // This tells whether a particle was shown when its turn came, so one that hides in this very
    // call still counts and the false comes a call later.
    return any_shown;
}

void FieldEmitter::Swarm::fly(ETT& particle, float seconds) const {
    // Distance grows even with a negative velocity, which flies against `n`, so such a particle
    // reaches its limit too.
    particle.moving_dist += std::abs(particle.velocity) * seconds;
    // Leaving here also keeps a limit of 0 from reaching the division below.
    if (particle.moving_dist >= particle.move_distance_limited) return set_shown(particle.go, false);
    particle.go->set_local_position(particle.go->local_position() + particle.n * particle.velocity * seconds);
    particle.go->rotate(particle.n * particle.rot_velocity * seconds);
    show_age(particle, particle.moving_dist / particle.move_distance_limited);
}

void FieldEmitter::Swarm::show_age(const ETT& particle, float age) const {
    // The easing takes the share of life that is left, hence 1 at launch and 0 at the end.
    if (style.size) particle.go->set_local_scale(ease(*style.size, 1.f - age));
    set_material_alpha(particle.rend, 1.f - age);
}

void FieldEmitter::Swarm::clear() {
    for (const ETT& particle : particles) destroy(particle.go);
    particles.clear();
}

void FieldEmitter::on_start() {
    init();
    startNow();
}

void FieldEmitter::init() {
    _state = ST::NONE;
    Swarm& swarm = swarms_.front();
    // A swarm of the right size is kept with the values it drew. An empty fire_info must leave
    // here, as the modulo below would divide by zero.
    if (std::ssize(swarm.particles) == fire_max || fire_info.empty()) return;
    swarm.clear();
    for (int index = 0; index < fire_max; ++index) {
        // Kinds take turns: 15 particles of 2 kinds give 8 of the first and 7 of the second.
        ETT& particle = add_particle(swarm, fire_info[index % fire_info.size()]);
        // With standard_velocity .5, a drawn 1 becomes .5 * (1 + 1) = 1. This has to follow
        // add_particle(), which works out the spin from the drawn value.
        particle.velocity = speed_of(particle.velocity);
    }
}

// The returned reference holds only until the next particle is added, since the vector may then
// move its elements.
FieldEmitter::ETT& FieldEmitter::add_particle(Swarm& swarm, const ETT_INFO& kind) {
    ETT& particle = swarm.particles.emplace_back();
    particle.go = instantiate(kind.particle_template, {.parent = object()});
    particle.n = normalized(random_between(swarm.style.direction_low, swarm.style.direction_high));
    particle.start_coord = kind.GetRandomRange();
    particle.velocity = kind.GetRandVelocity();
    particle.move_distance_limited = kind.GetRandMoveDistance();
    if (swarm.style.tumbles_and_fades) {
        particle.rot_velocity = kind.rot_speed * (standard_velocity + particle.velocity);
        particle.rend = particle.go->get_in_children<Renderer>(Search::include_inactive);
    }
    set_shown(particle.go, false);
    return particle;
}

void FieldEmitter::startNow() {
    if (_state == ST::RUN) return;
    _state = ST::RUN;
    // A pending emission lets the first particle appear on the first update, without waiting for
    // fire_term.
    for (Swarm& swarm : swarms_) swarm.next_show = true;
    next_emission_.set(fire_term);
    object().set_active(true);
}

void FieldEmitter::offEffect() {
    _state = ST::NONE;
    object().set_active(false);
    for (const Swarm& swarm : swarms_) {
        // The particles are hidden but kept, so a later start can use them again.
        for (const ETT& particle : swarm.particles) set_shown(particle.go, false);
    }
}

void FieldEmitter::finishEff() {
    if (_state == ST::RUN) _state = ST::FINISHING;
}

void FieldEmitter::on_update() {
    if (_state == ST::RUN) running(Time::delta());
}

void FieldEmitter::running(float seconds) {
    const bool emit = next_emission_.repeat_afresh(seconds, fire_term);
    for (Swarm& swarm : swarms_) swarm.advance(seconds, emit);
}

void GunDurt::startNow() {
    // This test must come before init(), which sets the state back to NONE and would let a running
    // burst start over.
    if (state() == ST::RUN) return;
    init();
    Swarm& clods = swarms_.front();
    for (ETT& clod : clods.particles) clods.launch(clod);
    FieldEmitter::startNow();
    // It has to come after the base start, which sets the flag.
    clods.next_show = false;  // a clod never comes back
}

void GunDurt::running(float seconds) {
    // No emission is ever passed on, so the burst is over once every clod has flown its distance.
    if (!swarms_.front().advance(seconds, false)) offEffect();
}

GunFireball::GunFireball() : FieldEmitter({.size = Ease::hump}) {
    fire_max = 10;
    // This second swarm holds the heads; the one made by the base constructor holds the flames.
    swarms_.push_back({{Vec3(-1.f), Vec3(1.f), Ease::hump}});
}

void GunFireball::init() {
    // The flames must exist first, because the heads borrow their start points.
    FieldEmitter::init();
    const std::vector<ETT>& tails = swarms_.front().particles;
    Swarm& heads = swarms_.back();
    if (std::ssize(heads.particles) == fire_head_max || tails.empty()) return;
    heads.clear();
    for (int index = 0; index < fire_head_max; ++index) {
        ETT& head = add_particle(heads, fire_head);
        head.start_coord = tails[index % tails.size()].start_coord;
        // The heads' style does not tumble, so add_particle() left their spin at 0.
        head.rot_velocity = head_rot_speed;
    }
}

}  // namespace vorn
