/*
 * Drives a character's limbs, body, head and hip from whole-body and single-part requests. `init`
 * finds the markers and hands them to the parts; requests then set the parts' states and sizes,
 * and `run` carries the motions on. Since requests may be repeated, they pass over parts whose
 * present motion must go on, and which motions count as such differs from request to request. Once
 * `_progress` has a type, `run` feeds it alone and the other parts stand still.
 */
#include "game/characters/procedural/gun_ani.h"

namespace vorn {

REGISTER_COMPONENT(GunAni)

namespace {

using Bone = CH_ANI_PIVOT::TYPE;
using Arm = AniArm::ST;
using Leg = AniLeg::ST;
using Trunk = AniTrunk::ST;

template <class Part, class... States>
bool is_in(const Part& part, States... states) {
    return ((part.state == states) || ...);
}

/// Starts the motion unless it is running.
void keep(AniArm& arm, Arm state) {
    if (arm.state != state) arm.setArmState(state);
}
void keep(AniLeg& leg, Leg state) {
    if (leg.state != state) leg.setLegState(state);
}

// The idle and plain walk requests spare a bow as well as a bend, whereas `start_shambling` spares
// a bend but replaces a bow.
bool is_busy(const AniTrunk& part) { return is_in(part, Trunk::BENDING, Trunk::BOW_TO_FRONT); }

// An unforced request during a bend is dropped whole: the running bend keeps its angles and its
// time.
void bend(AniTrunk& part, bool forced, float seconds, Vec3 start, Vec3 end) {
    if (forced || part.state != Trunk::BENDING) part.setBending(seconds, start, end);
}

/// The pose in which that arm holds or supports a pistol.
Arm pistol_pose(int side) { return side == GunAni::LEFT ? Arm::SUB_PISTOL_TO_FRONT : Arm::PISTOL_TO_FRONT; }

}  // namespace

void GunAni::init() {
    // This must come first, because `getPivot` reads the array that it fills.
    collect_pivots();
    _arm = {ARM(true), ARM(false)};
    _leg = {LEG(true), LEG(false)};
    _arm[LEFT].setGoArr(getPivot(Bone::ARM_LEFT), getPivot(Bone::FOREARM_LEFT), getPivot(Bone::HAND_LEFT));
    _arm[RIGHT].setGoArr(getPivot(Bone::ARM_RIGHT), getPivot(Bone::FOREARM_RIGHT), getPivot(Bone::HAND_RIGHT));
    _leg[LEFT].setGoArr(getPivot(Bone::THIGH_LEFT), getPivot(Bone::THIGH_SEC_LEFT), getPivot(Bone::LEG_LEFT),
                        getPivot(Bone::FOOT_LEFT));
    _leg[RIGHT].setGoArr(getPivot(Bone::THIGH_RIGHT), getPivot(Bone::THIGH_SEC_RIGHT), getPivot(Bone::LEG_RIGHT),
                         getPivot(Bone::FOOT_RIGHT));
    _body.setGoArr(getPivot(Bone::BODY));
    _head.setGoArr(getPivot(Bone::HEAD));
    _hip.setGoArr(getPivot(Bone::HIP));
    _progress = PROGRESS(object());
    _animate_speed = 1.f;
}

void GunAni::collect_pivots() {
    _pivot_arr = {};
    for (const Ref<CH_ANI_PIVOT> marker : object().get_all_in_children<CH_ANI_PIVOT>()) {
        // The first marker of a type wins. The bounds check below drops a type outside the array,
        // and a negative one too, since it becomes a huge `size_t`.
        const auto slot = static_cast<std::size_t>(marker->pivot_type);
        if (slot < _pivot_arr.size() && !_pivot_arr[slot]) _pivot_arr[slot] = marker;
    }
}

Ref<CH_ANI_PIVOT> GunAni::getPivot(CH_ANI_PIVOT::TYPE type) const {
    const auto slot = static_cast<std::size_t>(type);
    return slot < _pivot_arr.size() ? _pivot_arr[slot] : nullptr;
}

void GunAni::run(float tick) {
    const float time = _animate_speed * tick;
    if (_progress.cur_type() != PROGRESS::TYPE::NONE) {
        _progress.run(time);
        return;
    }
    _hip.run(time);
    _body.run(time);
    _head.run(time);
    for (ARM& arm : _arm) arm.run(time);
    for (LEG& leg : _leg) leg.run(time);
}

void GunAni::setGoIDLE() {
    for (LEG& leg : _leg) leg.setGoIDLENow();
    for (const int side : {LEFT, RIGHT}) {
        // The pistol pose depends on the side: a left arm in PISTOL_TO_FRONT, which is the right
        // arm's pose, is sent to idle.
        if (!is_in(_arm[side], pistol_pose(side), Arm::LARGE_SWING, Arm::BOW_TO_FRONT)) _arm[side].setGoIDLENow();
    }
    if (!is_busy(_body)) _body.setGoIDLENow();
    if (!is_busy(_head)) _head.setGoIDLENow();
}

void GunAni::setWalkToFront(float speed) {
    walk_upper_body(speed);
    setLegToWalkFront(speed);
}

void GunAni::setNimbleWalk(float speed) {
    walk_upper_body(speed);
    setLegNibmleWalk(speed);
    // Without this the hip stays in IDLE, where `AniHip::run_motion` writes nothing, and its twist
    // would not show.
    _hip.setWalkToFront();
}

void GunAni::walk_upper_body(float speed) {
    for (const int side : {LEFT, RIGHT}) {
        ARM& arm = _arm[side];
        // An aiming arm and a swinging right arm are left wholly alone. A swinging left arm or a
        // bowing arm keeps its motion too, but takes the new speed.
        if (arm.state == pistol_pose(side) || (side == RIGHT && arm.state == Arm::LARGE_SWING)) continue;
        if (!is_in(arm, Arm::LARGE_SWING, Arm::BOW_TO_FRONT)) arm.setArmStateWalkToFront();
        arm.setWalkVelocity(speed);
    }
    for (AniTrunk* part : std::initializer_list<AniTrunk*>{&_body, &_head}) {
        if (is_busy(*part)) continue;
        part->setWalkToFront();
        part->setWalkVelocity(speed);
    }
}

void GunAni::setToZombieWalk(float size) {
    for (ARM& arm : _arm) {
        if (arm.state == Arm::LARGE_SWING) continue;
        arm.setDisability();
        arm.setWalkVelocity(size);
    }
    limp(size);
    // Body and head take `size` only when they start to shamble, while the arms and legs above
    // take it at every call.
    start_shambling(_body, size);
    loll_head(size, .2f);
}

void GunAni::setToZombieManWalk(float size) {
    for (ARM& arm : _arm) {
        if (arm.state == Arm::LARGE_SWING) continue;
        keep(arm, Arm::TO_FRONT);
        arm.setWalkVelocity(size);
        arm.setToFrontRot({90.f, 0.f, 0.f});
    }
    // A body that is turning already keeps its first size. Its yaw is -30 times the sine, plus the
    // base that `setWalkVelocity` derives from `size`.
    if (!is_in(_body, Trunk::ROT_LR, Trunk::BENDING)) {
        _body.setRotRL();
        _body.setRotRLV(-30.f);
        _body.setWalkVelocity(size);
    }
    loll_head(.6f * size, .052f);
    for (LEG& leg : _leg) {
        keep(leg, Leg::NIMBLE_WALK);
        leg.setWalkVelocity(.3f * size, 1.f);
    }
}

void GunAni::setArmOnlyToFrontZombieWalk(float size) {
    raise_arms(size);
    limp(size);
    start_shambling(_body, .5f * size);
    loll_head(size, .2f);
}

void GunAni::setArmOnlyToFrontZombieHalfWalk(float size) {
    raise_arms(size);
    setLegToWalkFront(size);
    if (start_shambling(_body, size)) {
        // This must follow `start_shambling`, whose `setWalkVelocity` writes the same two factors.
        // A base of .3 without a swing gives a steady 10 * .3 = 3 degrees about x, while the sway
        // about y still follows the walk size.
        _body.setBodyF(.3f, 0.f);
        _body.setForceRot({});
    }
    loll_head(size, .2f);
}

void GunAni::raise_arms(float size) {
    for (ARM& arm : _arm) {
        if (is_in(arm, Arm::LARGE_SWING, Arm::ONLY_TO_FRONT)) continue;
        arm.setOnlyToFront();
        arm.setWalkVelocity(size);
    }
}

void GunAni::limp(float size) {
    if (_leg[LEFT].state != Leg::DISABILITY) {
        _leg[LEFT].setSizeF(size);
        _leg[LEFT].setDisability();
    }
    keep(_leg[RIGHT], Leg::HALF_WALK_TO_FRONT);
    for (LEG& leg : _leg) leg.setWalkVelocity(size, 1.f);
}

bool GunAni::start_shambling(AniTrunk& part, float size) {
    if (is_in(part, Trunk::ZOMBIE_SLOW_WALK, Trunk::BENDING)) return false;
    part.setZombieSlowWalkToFront();
    part.setWalkVelocity(size);
    return true;
}

void GunAni::loll_head(float size, float lowest_rate) {
    // The rate is drawn only as the shamble starts; drawing it at each call would keep changing
    // the head's pace.
    if (start_shambling(_head, size)) _head.setInconstantF(ShowRng::real(lowest_rate, 1.f));
}

// Body and head show their twist through `rest()`, so it appears in the walk and at rest, but not
// in a bend, a bow or the zombie walk.
void GunAni::setFrontPistolTwist() {
    _arm[RIGHT].setTwist({-10.f, -55.f, 0.f});
    _arm[LEFT].setTwist({-10.f, -40.f, 0.f});
    _head.setTwist({-10.f, -50.f, 10.f});
    _body.setTwist({13.f, 10.f, 0.f});
    _hip.setTwist({0.f, 40.f, 0.f});
    for (LEG& leg : _leg) leg.setTwist({0.f, -40.f, 0.f});
}

void GunAni::setBowToFront() {
    for (ARM& arm : _arm) keep(arm, Arm::BOW_TO_FRONT);
    // The body needs this check because its bow restarts the timer at each call; the head makes
    // the same check itself.
    if (_body.state != Trunk::BOW_TO_FRONT) _body.setBowToFront();
    _head.setBowToFront();
}

void GunAni::setArmToSwing(bool forced, int side, float share, float seconds) {
    ARM& arm = _arm.at(side);
    if (forced || arm.state != Arm::LARGE_SWING) arm.setSwingSize(share, seconds);
}

void GunAni::setLegState(LEG::ST state) {
    for (LEG& leg : _leg) keep(leg, state);
}

void GunAni::setLegToWalkFront(float speed) {
    setLegState(Leg::WALK_TO_FRONT);
    for (LEG& leg : _leg) leg.setWalkVelocity(speed);
}

void GunAni::setLegNibmleWalk(float speed) {
    setLegState(Leg::NIMBLE_WALK);
    for (LEG& leg : _leg) leg.setWalkVelocity(speed, 2.f);
}

void GunAni::setBodyBending(bool forced, float seconds, Vec3 start, Vec3 end) {
    bend(_body, forced, seconds, start, end);
}

void GunAni::setHeadBending(bool forced, float seconds, Vec3 start, Vec3 end) {
    bend(_head, forced, seconds, start, end);
}

void GunAni::joltToArm(int side, int joint, bool forced, float seconds, Vec3 peak) {
    _arm.at(side).joltTo(forced, joint, seconds, peak);
}

void GunAni::joltToLeg(int side, int joint, bool forced, float seconds, Vec3 peak) {
    _leg.at(side).joltTo(forced, joint, seconds, peak);
}

void GunAni::setProgressDieBeFlattened(float seconds) {
    if (_progress.cur_type() != PROGRESS::TYPE::BE_FLATTENED) _progress.setToBeFlattend(seconds);
}

// A repeated request must not restart a burst that is running. The pieces come from `_pivot_arr`,
// so `init` has to come before. `gravity` is a plain strength: 6 becomes six times `axis::down`.
void GunAni::scatter(float speed, float gravity, float spread) {
    if (_progress.cur_type() == PROGRESS::TYPE::DIE_TO_PARTICLE) return;
    _progress.setToParticle(0.f);
    _progress.setParticleEtt(object().position(), speed, {}, axis::down * gravity, _pivot_arr);
    _progress.setSpreadParticleEtt(spread);
}

}  // namespace vorn
