/*
 * Three effects send something from one point to another by spawning copies under their own
 * object. Fireball spaces its copies by distance travelled. FireballEx goes through charge, flight
 * and burst, each with its own template, and lays its trail by time. CrashMeteorites spawns one
 * FireballEx per target, fills in its end points and life_time, starts it, and then only waits for
 * its children to go.
 */
#include "game/effects/emitters/fireballs.h"

#include "game/effects/core/particles.h"

namespace vorn {

REGISTER_COMPONENT(Fireball)
REGISTER_COMPONENT(FireballEx)
REGISTER_COMPONENT(CrashMeteorites)

bool Fireball::begin() {
    if (approximately(life_time, 0.f)) return refuse_start("life_time Approximately '0.0f'");
    // max_dis is a divisor in advance(), and as a step of 0 it would keep the filling loop there
    // from ending.
    if (approximately(max_dis, 0.f)) return refuse_start("max_dis Approximately '0.0f'");
    if (!prebParticle) return refuse_start("prebParticle == null");
    clock_.start(life_time);
    // The first copy also sets _created_pos, from which advance() measures the next gap.
    leave_copy(a_pos, 0.f);
    return true;
}

void Fireball::advance(float seconds) {
    // There is no return here, so the last stretch can still get its copies.
    if (clock_.advance(seconds)) complete();
    const float progress = ease(Ease::forward, clock_.remaining());
    const Vec3 point = glm::mix(a_pos, b_pos, progress);

    float gap = glm::distance(_created_pos, point);
    if (gap < min_dis) return;
    // After a long frame the line is filled in. With max_dis 10 and a gap of 35, copies go 10, 20
    // and 30 past the last one, and the remaining 5 count towards the next gap. A gap of 15 gets a
    // single copy at the point itself.
    if (truncate_to_int(gap / max_dis) > 1) {
        for (; gap > max_dis; gap -= max_dis) leave_copy(_created_pos + normalized(b_pos - a_pos) * max_dis, progress);
    } else {
        leave_copy(point, progress);
    }
    random_pos -= seconds * random_factor;
}

void Fireball::leave_copy(Vec3 point, float progress) {
    // Once random_pos has dropped to 0 or below, copies lie exactly on the line.
    _created_pos = random_pos > 0.f ? point + random_within({random_pos, random_pos, 0.f}) : point;
    const Ref<Object> copy = spawn_under(object(), prebParticle, _created_pos);
    if (!approximately(start_scale, end_scale)) copy->set_local_scale(glm::mix(start_scale, end_scale, progress));
}

void Fireball::wind_down(float) {
    // The copies are children of this object, so destroying it earlier would cut them off.
    if (IsComplete() && object().child_count() == 0) destroy(object());
}

bool FireballEx::begin() {
    // The weights become the steps' seconds.
    const float total = std::accumulate(step_life_time.begin(), step_life_time.end(), 0.f);
    if (life_time > 0.f && total > 0.f) {
        // Weights 1, 2, 1 with a life_time of 2 become .5, 1 and .5 seconds. A replay finds a
        // total of 2 and changes nothing.
        for (float& weight : step_life_time) weight *= life_time / total;
    }
    if (!start_phases(steps_, step_life_time, life_time)) return false;
    _cur_moving_time.set(0.f);
    // make_copy() picks its template by the present phase, so the phases must be started before
    // this.
    cur_go = make_copy(a_pos);
    return true;
}

void FireballEx::advance(float seconds) {
    if (steps_.run(seconds)) return end_step();
    if (steps_.phase() == SubState::Moving && _cur_moving_time.repeat(seconds, time_emitted_when_moving)) {
        make_copy(glm::mix(a_pos, b_pos, ease(Ease::forward, steps_.remaining())));
    }
}

void FireballEx::end_step() {
    // During the flight cur_go is null, so only the charge and the burst are stopped here.
    if (const Ref<BaseEffect> effect = cur_go ? cur_go->get<BaseEffect>() : nullptr) effect->Stop();
    steps_.enter_next();
    // This must follow enter_next() to get the burst's template. Max is never passed to
    // make_copy(), as its value 3 lies outside the arrays.
    cur_go = steps_.phase() == SubState::Crashing ? make_copy(b_pos) : nullptr;
    if (steps_.phase() == SubState::Max) Stop();
}

Ref<Object> FireballEx::make_copy(Vec3 point) const {
    const int step = to_int(steps_.phase());
    if (!preb_particles.at(step)) return nullptr;
    const Ref<Object> copy =
        spawn_under(object(), preb_particles[step], local ? object().point_to_world(point) : point);
    copy->set_local_scale(scale_particles[step]);
    copy->set_layer(object().layer());
    return copy;
}

void CrashMeteorites::init() {
    // Set before the base init, so that the owner can fill in `targets` before it starts the
    // effect.
    auto_strarting = false;
    finish_type = FinishType::Destroyed;
    BaseEffect::init();
}

bool CrashMeteorites::begin() {
    constexpr Vec3 in_front_of_target{0.f, 0.f, -100.f};
    if (!preb) return refuse_start("preb == null");
    if (approximately(life_time, 0.f)) return refuse_start("Approximately '0.0f'");
    if (targets.empty()) return refuse_start("[NEED] targets");

    for (const Vec3& target : targets) {
        const Ref<FireballEx> meteorite = spawn_under(object(), preb)->get<FireballEx>();
        if (!meteorite) continue;
        meteorite->a_pos = object().position();
        meteorite->b_pos = target + in_front_of_target;
        meteorite->life_time = life_time;
        // The start comes last because FireballEx::begin() already reads a_pos and life_time.
        meteorite->PlayStart();
    }
    return true;
}

}  // namespace vorn
