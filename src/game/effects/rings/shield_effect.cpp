#include "game/effects/rings/shield_effect.h"

#include "game/effects/core/particles.h"
#include "game/effects/rings/spread.h"
#include "game/effects/tweens/vibration.h"

namespace vorn {

REGISTER_COMPONENT(ShieldEffect)

bool ShieldEffect::begin() {
    if (num <= 0) return refuse("num", static_cast<float>(num));
    if (!start_phases(steps_, step_life_time, life_time)) return false;
    const Ref<Spread> spread = object().get<Spread>();
    if (!spread) return refuse_start("Where is 'Spread' Component?: {}", object().name());

    spread->num = num;
    spread->cur_pos = a_pos;
    spread->finish_type = FinishType::None;
    spread->life_time = steps_.seconds_left();
    spread->PlayStart();
    return true;
}

void ShieldEffect::advance(float seconds) {
    if (steps_.phase() == SubState::Rotating) return turn_particles(seconds);
    const bool step_ended = steps_.run(seconds);
    if (steps_.phase() == SubState::Moving) {
        object().set_local_position(glm::mix(a_pos, b_pos, ease(Ease::forward, steps_.remaining())));
        turn_particles(seconds);
    }
    if (step_ended) end_step();
}

void ShieldEffect::end_step() {
    if (steps_.phase() != SubState::Spreading) return steps_.enter_next();
    if (count_vib <= 0) return steps_.enter(SubState::Moving);

    steps_.enter(SubState::Vibrating);
    for (const Ref<Object> particle : object().children()) {
        const Ref<Vibration> wobble = particle->get_or_add<Vibration>();
        wobble->life_time = steps_.seconds_left();
        wobble->amplitude_vib = amplitude_vib;
        wobble->count_vib = count_vib;
        wobble->PlayStart();
    }
}

void ShieldEffect::turn_particles(float seconds) const {
    if (!rotate) return;
    const Quat turn = turn_about_z(rot_speed * seconds);
    for (const Ref<Object> particle : object().children())
        particle->set_local_position(turn * particle->local_position());
}

}  // namespace vorn
