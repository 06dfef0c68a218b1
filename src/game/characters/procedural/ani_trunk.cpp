/*
 * Turns hip, body and head by writing angles to one joint each. A request only sets `state` and
 * `sub_state`; `run_motion` turns them into angles on later runs. A cycle goes on until another
 * request, while a bend hands over to the return to rest, which ends in IDLE.
 */
#include "game/characters/procedural/ani_trunk.h"

namespace vorn {

void AniHip::setState(ST wanted) {
    if (wanted == ST::IDLE) return;
    state = wanted;
    sub_state = SUB_ST::DOING;
}

void AniHip::run_motion(float /*tick*/) {
    if (state != ST::IDLE && is_doing()) _joint_arr[JOINT_HIP].setEuler(_twist_rot);
}

void AniTrunk::setState(ST wanted) {
    switch (wanted) {
        case ST::IDLE: break;
        case ST::GOING_IDLE: setGoIDLENow(); break;
        case ST::WALK_TO_FRONT: setWalkToFront(); break;
        case ST::ZOMBIE_SLOW_WALK: setZombieSlowWalkToFront(); break;
        case ST::BENDING: setBending(); break;
        case ST::BOW_TO_FRONT: setBowToFront(); break;
        case ST::ROT_LR: setRotRL(); break;
    }
}

void AniTrunk::setGoIDLENow() {
    if (state == ST::GOING_IDLE) return;
    state = ST::GOING_IDLE;
    sub_state = SUB_ST::DOING;
}

void AniTrunk::setBending(float seconds, Vec3 start, Vec3 end) {
    _bending_rot = {start, end};
    start_timed(ST::BENDING, seconds);
}

// The base and the swing both follow from the walk size: a size of 20 gives a base of 1 and a
// swing of 3 degrees.
void AniTrunk::setWalkVelocity(float speed) {
    _walk_size = amplitude_for(speed);
    set_factors(.05f * _walk_size, .15f * _walk_size);
}

void AniTrunk::applyForceRot() {
    if (const Ref<Object> bone = _joint_arr.front().go) bone->set_local_euler(_force_rot);
}

// Asking for the running cycle again must not reset `_run_f`, or a request repeated at every
// decision would keep the part at the start of its swing.
void AniTrunk::start_cycle(ST cycle) {
    if (state == cycle) return;
    state = cycle;
    sub_state = SUB_ST::DOING;
    _run_f = 0.f;
}

// Unlike a cycle, a repeated pose starts over, so callers that repeat themselves check `state`
// first.
void AniTrunk::start_timed(ST pose, float seconds) {
    state = pose;
    sub_state = SUB_ST::DOING;
    _run_f = 0.f;
    _ticker.setInfoAndStart(seconds, true);
}

void AniTrunk::run_motion(float tick) {
    AniJoint& joint = _joint_arr.front();
    switch (state) {
        case ST::IDLE: break;
        case ST::GOING_IDLE:
            if (!is_doing()) joint.setEuler(rest());
            if (!is_doing() || return_to(rest(), tick)) state = ST::IDLE;
            break;
        case ST::BENDING:
            joint.setEuler(_force_rot + glm::mix(_bending_rot[START], _bending_rot[END], ease_pose(tick)));
            // `setGoIDLENow` sets DOING again, so the next run goes back through `return_to`
            // instead of snapping to rest.
            if (!is_doing()) setGoIDLENow();
            break;
        case ST::BOW_TO_FRONT: joint.setEuler(_force_rot + Vec3(0.f, bow_yaw(ease_pose(tick)), 0.f)); break;
        default: joint.setEuler(advance_cycle(tick)); break;
    }
}

void AniBody::setBodyF(float body_b, float body_f) {
    _body_b_v = body_b;
    _body_f_v = body_f;
}

Vec3 AniBody::advance_cycle(float tick) {
    const float sine = advance_phase(_run_f, tick);
    if (state == ST::WALK_TO_FRONT) return rest() + Vec3(_body_b_v + sine * _body_f_v, 0.f, 0.f);
    if (state == ST::ROT_LR) return rest() + Vec3(0.f, _body_b_v + sine * _rot_rl_v, 0.f);
    // The zombie walk leaves out the twist. With a base of 1, a swing of 3, a walk size of 20 and
    // a sine of 1 it adds 13 degrees about x and 10 about y.
    return _force_rot + Vec3(10.f * _body_b_v + sine * _body_f_v, .5f * sine * _walk_size, 0.f);
}

void AniHead::setBowToFront() {
    if (state != ST::BOW_TO_FRONT) AniTrunk::setBowToFront();
}

void AniHead::set_factors(float base, float swing) {
    _head_b_v = base;
    _head_f_v = swing;
}

Vec3 AniHead::advance_cycle(float tick) {
    if (state == ST::WALK_TO_FRONT) {
        // The minus sign tips the head against the body, which adds its terms.
        return rest() - Vec3(_head_b_v + advance_phase(_run_f, tick) * _head_f_v, 0.f, 0.f);
    }
    const float sine = advance_phase(_run_f, _inconstant_f * tick);
    const float roll = 4.f * sine * _head_b_v;
    return _force_rot + Vec3(-10.f * _head_b_v - 3.f * sine * _head_f_v, roll, roll);
}

}  // namespace vorn
