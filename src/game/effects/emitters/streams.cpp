/*
 * Emits particles along straight paths, either from a reused pool or as new objects. The two
 * pooled emitters share one loop: the pool is filled with hidden instances, and each time the
 * countdown repeats a hidden one is set up by the subclass's send and shown. A pooled particle
 * becomes free again by deactivating its own object, so no list of those in flight is kept.
 * LineEff instead spawns an object for each particle, holds its movement in a list and destroys
 * the object once that movement no longer plays.
 */
#include "game/effects/emitters/streams.h"

#include "game/effects/core/particles.h"
#include "game/effects/looks/texture_ani.h"
#include "game/effects/motion/trans_scaling.h"
#include "game/effects/tweens/tinted_blend.h"

namespace vorn {

REGISTER_COMPONENT(PooledStream)
REGISTER_COMPONENT(LineExEff)
REGISTER_COMPONENT(JetEngineEff)
REGISTER_COMPONENT(LineEff)

bool PooledStream::Preloading() {
    // Tops the pool up to `num`, so a second call adds only what is lacking. The template is asked
    // for anew for each instance, which lets one JetEngineEff pool mix several prefabs.
    while (std::ssize(pool_) < num) {
        pool_.push_back(spawn_under(object(), particle_template(), object().position()));
        set_shown(pool_.back(), false);
    }
    return true;
}

void PooledStream::DoReset() {
    hide_all(pool_);
    BaseEffect::DoReset();
}

bool PooledStream::begin() {
    lifespan_.start(life_time);
    _cur_emit_time.set(0.f);
    return true;
}

void PooledStream::advance(float seconds) {
    // The lifespan is tested first, so the frame that ends it sends nothing more.
    if (lifespan_.run(seconds)) return Stop();
    if (!_cur_emit_time.repeat(seconds, particle_emit_time)) return;
    // With the whole pool in flight this emission is skipped. Otherwise send runs while the
    // particle is still hidden, and a particle that does not start stays hidden and can be picked
    // again.
    if (const Ref<Object> particle = first_hidden(pool_)) set_shown(particle, send(*particle));
}

bool LineExEff::send(Object& particle) const {
    const Ref<MoveStraightEx2> move = particle.get_or_add<MoveStraightEx2>();
    move->finish_type = FinishType::ActiveFalse;
    move->sub_state = particle_substate;
    move->a_pos = a_pos;
    move->b_pos = b_pos;
    move->speed = ShowRng::real(min_particle_speed, max_particle_speed);
    return move->PlayStart();
}

Ref<Object> JetEngineEff::particle_template() const { return pick_one(preb_particles); }

bool JetEngineEff::send(Object& particle) const {
    const float share = ShowRng::real(.1f, 1.f);
    const Ref<TransScaling> move = particle.get_or_add<TransScaling>();
    move->boomerang = false;
    move->count_cycle = 1;
    move->forced_camera_forward = true;
    move->start_scale = start_scale;
    move->end_scale = end_scale;
    move->start_pos = {};
    // Distance and time shrink by the same share, which keeps the speed equal. With a distance of
    // 10, a life time of 2 and a share of .5, the puff goes 5 units in 1 second.
    move->end_pos = normalized(local_dir) * distance * share;
    move->life_time = particle_life_time * share;

    const auto fade = TintedAlphaBlend::set_up_on(particle, TintedAlphaBlend::SubState::PingPong, move->life_time);
    move->finish_type = fade->finish_type = FinishType::ActiveFalse;
    return move->PlayStart() && fade->PlayStart();
}

void LineEff::init() {
    ani_total = 0;
    BaseEffect::init();
}

bool LineEff::begin() {
    // A refused stream is switched off, whatever it did before.
    if (!prebParticle) return give_up(*this, "[NEED] Set the prebParticle!");
    if (approximately(life_time, 0.f) || approximately(tab, 0.f)) return give_up(*this, "Approximately '0.0f'");

    // The number of gaps between particles on the line. For a length of 10, a `tab` of 2 and a
    // life time of 5 it is 5, so one leaves every second and the one before is 2 units ahead. When
    // both ends coincide it is 0, and the whole life time serves as the interval instead of a
    // division by zero.
    const float in_flight = glm::distance(a_pos, b_pos) / tab;
    _delta_time = approximately(in_flight, 0.f) ? life_time : life_time / in_flight;
    _cur_life_time.set(life_time);
    _cur_delta_time.set(_delta_time);
    // Arrived particles of an earlier play are cleared first, as they would still count towards
    // `max_particles`.
    remove_arrived();
    if (make_particle()) return true;
    set_enabled(false);
    return false;
}

void LineEff::advance(float seconds) {
    remove_arrived();
    if (_cur_life_time.run(seconds)) Stop();
    if (_cur_delta_time.repeat_afresh(seconds, _delta_time)) make_particle();
}

void LineEff::remove_arrived() {
    // Drops a movement that has ended along with its object; an empty reference has no object to
    // destroy and is just dropped.
    std::erase_if(_particles, [](Ref<MoveStraight> move) {
        if (move && move->is_playing()) return false;
        if (move) destroy(move->object());
        return true;
    });
}

bool LineEff::make_particle() {
    // The limit counts particles still on their way. A line that needs 20 in flight with a limit
    // of 10 has its emissions refused until some arrive.
    if (std::ssize(_particles) >= max_particles) return refuse_start("It's short of buffer <{}", max_particles);
    const Ref<Object> particle = spawn_under(object(), prebParticle);
    if (ani_total > 0) {
        const Ref<TextureAni> sheet = particle->get_or_add<TextureAni>();
        sheet->loop_time = ani_loop;
        sheet->total = ani_total;
        sheet->interval_time = ani_interval;
        sheet->PlayStart();
    }
    const Ref<MoveStraight> move = _particles.emplace_back(particle->add<MoveStraight>());
    move->a_pos = a_pos;
    move->b_pos = b_pos;
    move->life_time = life_time;
    move->PlayStart();
    return true;
}

}  // namespace vorn
