/*
 * Turns the angles that a motion chooses into bone rotations, once per frame. AniPart::run
 * advances the active jolts, loads each joint's working angles from those written last, lets the
 * derived class change them in run_motion, and then writes the changed joints to their bones. A
 * joint that the motion does not set is not written in that frame, so a jolt shows only while a
 * motion keeps setting angles. Missing bones keep a slot in the chain, which lets motions use
 * fixed joint indices.
 */
#include "game/characters/procedural/ani_joint.h"

namespace vorn {

REGISTER_COMPONENT(CH_ANI_PIVOT)

void AniJoint::getEulerFromTransformToCur(bool is_local) {
    if (!go) return;
    is_local_euler = is_local;
    cur_rot = is_local ? go->local_euler() : go->euler();
}

void AniJoint::setCurToApply() {
    if (go) a = cur_rot;
}

void AniJoint::setEuler(Vec3 degrees) {
    a = degrees;
    _is_exist_to_apply = true;
}

void AniJoint::setEuler(AXIS axis, float degrees) {
    a[to_int(axis)] = degrees;
    _is_exist_to_apply = true;
}

void AniJoint::makeLessThanZero() {
    for (const AXIS axis : {AXIS::X, AXIS::Y, AXIS::Z}) makeLessThanZero(axis);
}

void AniJoint::makeLessThanZero(AXIS axis) {
    float& angle = a[to_int(axis)];
    // 350 becomes -10, which leaves approach 10 degrees to cover instead of 350. At most one turn
    // is taken off, and negative angles are left alone.
    if (angle >= 180.f) angle -= 360.f;
}

bool AniJoint::approach(Vec3 goal, float step) {
    makeLessThanZero();
    bool arrived = true;
    for (int axis = 0; axis < 3; ++axis) {
        const float left = goal[axis] - a[axis];
        // With a goal of 0 and a step of 6, an angle of 10 goes to 4, then snaps to 0 and counts
        // as arrived. The comparison is strict, so a step of 0 never reports arrival.
        if (std::abs(left) < step) {
            a[axis] = goal[axis];
        } else {
            a[axis] += std::copysign(step, left);
            arrived = false;
        }
    }
    _is_exist_to_apply = true;
    return arrived;
}

void AniJoint::setJolt(bool is_force_reset, float seconds, Vec3 peak) {
    if (!is_force_reset && is_jolt_active()) return;
    _jolt_ticker.setInfoAndStart(seconds, false);
    _jolt_rot = peak;
    _jolt_active = {};
}

void AniJoint::runJolt(float tick) {
    // With a peak of 10 degrees the offset is about 7.1 at a quarter of the time. The finishing
    // tick sets it to exactly zero.
    _jolt_active = _jolt_ticker.runTick(tick) ? Vec3() : std::sin(_jolt_ticker.f * pi) * _jolt_rot;
}

void AniJoint::applyTransform() {
    if (!is_used() || !go || !_is_exist_to_apply) return;
    cur_rot = a;
    _is_exist_to_apply = false;
    if (is_local_euler) {
        go->set_local_euler(a + _jolt_active);
    } else {
        go->set_euler(a + _jolt_active);
    }
}

void AniPart::run(float tick) {
    for (AniJoint& joint : _joint_arr) {
        if (joint.is_used() && joint.is_jolt_active()) joint.runJolt(tick);
        joint.setCurToApply();
    }
    // Must follow the loading above: return_to steps from these angles, and a motion that sets
    // only x writes the loaded y and z back with it.
    run_motion(tick);
    applyToTransform();
}

void AniPart::applyToTransform() {
    for (AniJoint& joint : _joint_arr) joint.applyTransform();
}

void AniPart::joltTo(bool is_force_reset, int joint, float seconds, Vec3 peak) {
    AniJoint& jolted = _joint_arr.at(joint);
    if (jolted.is_used()) jolted.setJolt(is_force_reset, seconds, peak);
}

void AniPart::setCallbackFunc(int code, callbackAniFinish hook) {
    _callback_code = code;
    _func_ani_finish = std::move(hook);
}

float AniPart::advance_phase(float& phase, float time) {
    // Only the fraction is carried over, so the phase stays small and precise however long a walk
    // lasts. It may pass 1 until the next call, which the sine does not notice.
    phase = phase - std::trunc(phase) + time;
    return std::sin(2.f * pi * phase);
}

void AniPart::set_joints(std::initializer_list<Ref<CH_ANI_PIVOT>> markers) {
    _joint_arr.clear();
    for (const Ref<CH_ANI_PIVOT> marker : markers) {
        const int index = static_cast<int>(_joint_arr.size());
        _joint_arr.push_back(marker ? AniJoint(index, marker->object()) : AniJoint(-1, nullptr));
        _joint_arr.back().getEulerFromTransformToCur(true);
    }
}

float AniPart::ease_pose(float tick) {
    // The finishing tick already returns 1, so a pose lands exactly on its final angles.
    if (is_doing() && _ticker.runTick(tick)) sub_state = SUB_ST::NONE;
    return is_doing() ? _ticker.sin_f : 1.f;
}

bool AniPart::return_to(Vec3 rest, float time) {
    bool arrived = true;
    for (AniJoint& joint : _joint_arr) {
        // At a tick of 1/60 second the step is 6 degrees. The loop does not stop at the first
        // joint still on its way, so all of them move together.
        if (joint.is_used() && !joint.approach(rest, RETURN_SPEED * time)) arrived = false;
    }
    return arrived;
}

}  // namespace vorn
