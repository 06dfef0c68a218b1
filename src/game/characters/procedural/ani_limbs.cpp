/*
 * Computes the angles of arms and legs from a state that the setters choose. A setter starts a
 * ticker or a phase, and run_motion, called through AniPart::run, turns it into joint angles.
 * Timed arm poses ease in and then hold, cycles repeat until another state is set, and a return to
 * rest ends in the idle state by itself. A leg needs its walk velocity after the walk has been
 * started, since starting clears it. A large swing alone calls the finish hook, and then heads for
 * rest.
 */
#include "game/characters/procedural/ani_limbs.h"

namespace vorn {

namespace {

/// The upper arm of a large swing: raised by a fixed pitch, it sweeps about z.
struct SwingArc {
    float pitch, start, end;
    float forearm_roll;
};
// The arms sweep in opposite directions and by different amounts: the left by 192.11 degrees about
// z, the right by -161.656.
constexpr SwingArc LEFT_SWING{-78.68501f, -174.682f, 17.428f, 20.f};
constexpr SwingArc RIGHT_SWING{-74.634f, 153.446f, -8.21f, -20.f};

}  // namespace

void AniArm::setGoArr(Ref<CH_ANI_PIVOT> arm, Ref<CH_ANI_PIVOT> forearm, Ref<CH_ANI_PIVOT> hand) {
    // The order must match the JOINT_ constants. The chain has to be set before any motion runs,
    // because the joints are indexed without a check.
    set_joints({arm, forearm, hand});
}

void AniArm::setArmState(ST wanted) {
    switch (wanted) {
        // Asking for IDLE changes nothing. An arm is brought to rest with GOING_IDLE, which leads
        // to IDLE once all angles are zero.
        case ST::IDLE: break;
        case ST::GOING_IDLE: setGoIDLENow(); break;
        case ST::PISTOL_TO_FRONT: setArmStateToPistolFront(); break;
        case ST::WALK_TO_FRONT: setArmStateWalkToFront(); break;
        case ST::DISABILITY: setDisability(); break;
        case ST::LARGE_SWING: setLargeSwing(); break;
        case ST::BOW_TO_FRONT: setBowToFront(); break;
        case ST::ONLY_TO_FRONT: setOnlyToFront(); break;
        case ST::SUB_PISTOL_TO_FRONT: setSubPistolFront(); break;
        case ST::TO_FRONT: setToFront(); break;
    }
}

void AniArm::setGoIDLENow() {
    if (state == ST::GOING_IDLE) return;
    _walk_vf = 1.f;
    state = ST::GOING_IDLE;
    sub_state = SUB_ST::DOING;
}

void AniArm::setWalkVelocity(float speed) {
    // A speed of .5 gives a swing of 30 degrees, an upper arm base of -3, a forearm base of -27
    // and a forearm swing of -6. From a speed of 1 up the swing stays at 60.
    _walk_size = amplitude_for(speed);
    _arm_b_v = -.1f * _walk_size;
    _forearm_b_v = -.9f * _walk_size;
    _forearm_f_v = -.2f * _walk_size;
    _walk_vf = speed;
}

void AniArm::setSwingSize(float share, float seconds) {
    _swing_size_f = share;
    start_timed(ST::LARGE_SWING, seconds);
}

void AniArm::setLargeSwing() {
    // Drops a hook left from an earlier request, so a swing started by state does not report to
    // it. A caller that wants the hook starts the swing with setSwingSize.
    _func_ani_finish = nullptr;
    setSwingSize(1.f, POSE_TIME);
}

void AniArm::start_timed(ST pose, float seconds) {
    state = pose;
    sub_state = SUB_ST::DOING;
    _ticker.setInfoAndStart(seconds, true);
}

void AniArm::start_cycle(ST cycle, float& phase) {
    // The state may be requested every frame; resetting the phase each time would hold the limb at
    // the start of its cycle.
    if (state == cycle) return;
    state = cycle;
    sub_state = SUB_ST::DOING;
    phase = 0.f;
}

float AniArm::advance_swing(float& phase, float tick) const {
    const float sine = advance_phase(phase, tick);
    return _is_left ? sine : -sine;
}

void AniArm::write(Vec3 upper_arm, Vec3 forearm) {
    _joint_arr[JOINT_ARM].setEuler(upper_arm);
    _joint_arr[JOINT_FOREARM].setEuler(forearm);
    _joint_arr[JOINT_HAND].setEuler({});
}

void AniArm::write_bent(Vec3 upper_arm, float elbow) {
    _joint_arr[JOINT_ARM].setEuler(upper_arm);
    bend_x(JOINT_FOREARM, elbow);
    bend_x(JOINT_HAND, 0.f);
}

void AniArm::run_motion(float tick) {
    switch (state) {
        case ST::IDLE:
            // After a return to rest sub_state is still DOING, so zeros go on being written. An
            // arm that has not moved yet has NONE here, which preserves its authored pose.
            if (is_doing()) write({}, {});
            break;
        case ST::GOING_IDLE:
            if (is_doing() && return_to({}, tick)) {
                state = ST::IDLE;
                _walk_f = 0.f;
            }
            break;
        case ST::WALK_TO_FRONT: {
            const float swing = advance_swing(_walk_f, tick);
            // At a speed of .5 the left upper arm swings between 27 and -33 degrees while the
            // forearm goes from -21 to -33, so the elbow bends more as the arm goes negative.
            write({_arm_b_v + swing * _walk_size, 0.f, 0.f}, {_forearm_b_v - swing * _forearm_f_v, 0.f, 0.f});
            break;
        }
        case ST::DISABILITY: {
            const float swing = advance_swing(_run_f, tick);
            write_bent({5.f * _arm_b_v + .3f * swing * _walk_size, 10.f * swing, 0.f},
                       .3f * (_forearm_b_v - swing * _forearm_f_v));
            break;
        }
        case ST::LARGE_SWING: run_large_swing(tick); break;
        // The pose is written again each frame even after it has eased in, so a new twist still
        // moves an arm that is holding its aim.
        default: run_pose(ease_pose(tick)); break;
    }
}

void AniArm::run_pose(float eased) {
    const float elbow = -30.f * eased;
    switch (state) {
        case ST::PISTOL_TO_FRONT: write_bent(_twist_rot + Vec3(-60.f * eased, 0.f, 0.f), elbow); break;
        case ST::BOW_TO_FRONT: write_bent({-BOW_TO_FRONT_ROT * eased, -BOW_TO_FRONT_ROT * eased, 0.f}, elbow); break;
        case ST::ONLY_TO_FRONT: {
            // Only x belongs to this pose; y and z keep whatever the previous motion left.
            const Vec3 last = _joint_arr[JOINT_ARM].a;
            write_bent({-60.f * eased, last.y, last.z}, elbow);
            break;
        }
        case ST::SUB_PISTOL_TO_FRONT:
            _joint_arr[JOINT_ARM].setEuler(_twist_rot + Vec3(-30.f * eased, 20.f, 0.f));
            _joint_arr[JOINT_FOREARM].setEuler({-67.f * eased, 0.f, 20.f * eased});
            bend_x(JOINT_HAND, 0.f);
            break;
        // Handles TO_FRONT. The x angle is negated, so a front rotation of 60 in x raises the arm
        // to -60, as the pistol pose does, but with a straight elbow.
        default: write(_twist_rot + eased * Vec3(-_front_rot.x, _front_rot.y, _front_rot.z), {}); break;
    }
}

void AniArm::run_large_swing(float tick) {
    const float eased = ease_pose(tick);
    const SwingArc& arc = _is_left ? LEFT_SWING : RIGHT_SWING;
    // Squeezes the progress into the last part of the arc. With a share of .25 it runs from .75 to
    // 1, so the left arm starts at about -30.6 degrees about z and ends at 17.428.
    const float swept = 1.f - _swing_size_f + _swing_size_f * eased;
    write({arc.pitch, 0.f, arc.start + swept * (arc.end - arc.start)}, {0.f, 0.f, arc.forearm_roll});
    if (is_doing()) return;
    // The end of the arc has been written by now. The state changes before the hook runs, so a
    // motion that the hook starts on this arm is not overwritten.
    setGoIDLENow();
    _func_ani_finish.take()(_callback_code);
}

void AniLeg::setGoArr(Ref<CH_ANI_PIVOT> thigh, Ref<CH_ANI_PIVOT> second_thigh, Ref<CH_ANI_PIVOT> leg,
                      Ref<CH_ANI_PIVOT> foot) {
    set_joints({thigh, second_thigh, leg, foot});
}

void AniLeg::setLegState(ST wanted) {
    switch (wanted) {
        case ST::IDLE: break;
        case ST::WALK_TO_FRONT: setLegWalkToFront(); break;
        case ST::GOING_IDLE: setGoIDLENow(); break;
        case ST::DISABILITY: setDisability(); break;
        case ST::HALF_WALK_TO_FRONT: setHalfWalkToFront(); break;
        case ST::NIMBLE_WALK: setNimbleWalk(); break;
    }
}

void AniLeg::setGoIDLENow() {
    if (state == ST::IDLE) return;
    _walk_vf = 1.f;
    state = ST::GOING_IDLE;
    // Needed after a limp, which leaves sub_state at NONE; run_motion would otherwise return at
    // once.
    sub_state = SUB_ST::DOING;
}

void AniLeg::setWalkVelocity(float speed) {
    _walk_vf = std::abs(speed);
    // Walking backward swings the legs like walking forward. A speed of -.5 gives a swing of 30, a
    // thigh base of -9, a leg base of 18, a leg swing of 15 and a foot swing of 12.
    _walk_size = amplitude_for(_walk_vf);
    _thigh_b_v = -.3f * _walk_size;
    _leg_b_v = .6f * _walk_size;
    _leg_f_v = .5f * _walk_size;
    _foot_b_v = .4f * _walk_size;
}

void AniLeg::setWalkVelocity(float speed, float cycles_per_second) {
    setWalkVelocity(speed);
    _time_f = cycles_per_second;
}

void AniLeg::setDisability() {
    state = ST::DISABILITY;
    sub_state = SUB_ST::DOING;
}

void AniLeg::start_walk(ST walk) {
    state = walk;
    sub_state = SUB_ST::DOING;
    setWalkVelocity(0.f);
    _walk_f = 0.f;
}

void AniLeg::write(Vec3 thigh, Vec3 leg, Vec3 foot) {
    _joint_arr[JOINT_THIGH].setEuler(thigh);
    _joint_arr[JOINT_LEG].setEuler(leg);
    _joint_arr[JOINT_FOOT].setEuler(foot);
}

void AniLeg::run_motion(float tick) {
    if (!is_doing()) return;
    // The cycle rate also scales the return to rest: at 2 the leg returns at 720 degrees a second,
    // and at 0 it never arrives.
    const float time = _time_f * tick;
    switch (state) {
        case ST::IDLE: write({}, {}, {}); break;
        case ST::GOING_IDLE:
            if (return_to({}, time)) {
                state = ST::IDLE;
                _walk_f = 0.f;
            }
            break;
        case ST::DISABILITY:
            write(_size_f * Vec3(20.f, 0.f, -20.f), _size_f * Vec3(15.f, .2f, 2.f), _size_f * Vec3(16.f, -90.f, 0.f));
            // The stiff pose is written once and the bones keep it. A later setSizeF shows only
            // after setDisability is called again.
            sub_state = SUB_ST::NONE;
            break;
        default: run_walk(time); break;
    }
}

void AniLeg::run_walk(float time) {
    // The sign is the opposite of the arms', so that each arm swings with the other side's leg.
    const float sine = advance_phase(_walk_f, time);
    const float swing = _is_left ? -sine : sine;
    const float thigh = _thigh_b_v + swing * _walk_size;
    if (state == ST::WALK_TO_FRONT) {
        bend_x(JOINT_THIGH, thigh);
        // At a speed of .5 the thigh ranges from 21 down to -39 degrees while the leg goes from 3
        // up to 33.
        bend_x(JOINT_LEG, _leg_b_v - swing * _leg_f_v);
        bend_x(JOINT_FOOT, swing * _foot_b_v);
    } else if (state == ST::NIMBLE_WALK) {
        _joint_arr[JOINT_THIGH].setEuler(_twist_rot + Vec3(thigh, 0.f, 0.f));
        // The knee and foot run opposite to the plain walk: the leg is bent most, at 33 degrees in
        // the same example, when the thigh is at 21.
        bend_x(JOINT_LEG, _leg_b_v + swing * _leg_f_v);
        bend_x(JOINT_FOOT, -swing * _foot_b_v);
    } else if (swing <= .5f) {  // the half walk hangs at the top of its stride
        // Above .5 no angle is set and the bones keep their last pose, for a third of each cycle.
        // The phase has already advanced, so the stride resumes in time.
        _joint_arr[JOINT_THIGH].setEuler({thigh, 0.f, 10.f * std::abs(sine)});
        bend_x(JOINT_LEG, _leg_b_v + .4f - swing * _leg_f_v);
        bend_x(JOINT_FOOT, swing * _foot_b_v);
    }
}

}  // namespace vorn
