/*
 * Turns whole-body moves into calls on the limbs, trunk and head of the GunAni. Hits are data: a
 * table holds the duration and peak of each joint's jolt at a power of 1, and play() scales and
 * sends them. Swings and the death motion report their end through finish hooks, either the
 * caller's own or one that leads to callbackAniFinish(). init_animator() has to come first, since
 * the moves use the animator it finds.
 */
#include "game/characters/walking/walking_body.h"

#include "game/characters/base/gun_ch.h"
#include "game/characters/procedural/gun_ani.h"
#include "game/combat/weapons/weapon.h"

namespace vorn {

namespace {

/// At a power of 1.
struct Jolt {
    float seconds;
    Vec3 peak;
};
/// From the shoulder or the hip outward.
using LimbJolt = std::array<Jolt, 3>;
// The arms are looked up with GunAni::LEFT and GunAni::RIGHT as indices, so their order here must
// match those values.
struct Reaction {
    Jolt body, head;
    std::array<LimbJolt, 2> arms;  // left, right
};

const Reaction LEFT_SHOULDER_HIT{{.45f, {-40, -60, -20}},
                                 {.25f, {-40, -30, -30}},
                                 {LimbJolt{{{.35f, {-80, -40, -40}}, {.25f, {-40, 20, -20}}, {.2f, {-20, -10, -10}}}},
                                  LimbJolt{{{.35f, {-60, 30, 30}}, {.25f, {-15, -15, -15}}, {.2f, {-15, 7, -7}}}}}};
// The left shoulder's table with the arms swapped. The y peaks change sign throughout; the z peaks
// do so for the trunk, the head and the first arm joint, while the outer two joints keep theirs.
const Reaction RIGHT_SHOULDER_HIT{{.45f, {-40, 60, 20}},
                                  {.25f, {-40, 30, 30}},
                                  {LimbJolt{{{.35f, {-60, -30, -30}}, {.25f, {-15, 15, -15}}, {.2f, {-15, -7, -7}}}},
                                   LimbJolt{{{.35f, {-80, 40, 40}}, {.25f, {-40, -20, -20}}, {.2f, {-20, 10, -10}}}}}};
const Reaction CHEST_HIT{{.27f, {60, 0, -10}},
                         {.2f, {-60, 0, -10}},
                         {LimbJolt{{{.35f, {-120, -30, -10}}, {.25f, {-20, 20, -20}}, {.2f, {-20, -10, -10}}}},
                          LimbJolt{{{.35f, {-120, 30, 10}}, {.25f, {-40, -20, -20}}, {.2f, {-20, 10, -10}}}}}};
// One row a side, each in the order thigh, leg, foot that joltAttackedUpBody() walks through.
const std::array<LimbJolt, 2> CHEST_HIT_LEGS{LimbJolt{{{.27f, {-60, -35, -10}}, {.2f, {80, 10, 10}}, {.1f, {}}}},
                                             LimbJolt{{{.27f, {-60, 35, 10}}, {.2f, {80, 10, 10}}, {.1f, {}}}}};

// Power scales the duration as well as the peak: at .5 the chest hit's body jolt of .27 seconds
// and 60 becomes .135 seconds and 30.
void jolt_trunk(GunAni& animator, const Jolt& body, const Jolt& head, float power) {
    animator.joltToBody(false, body.seconds * power, body.peak * power);
    animator.joltToHead(false, head.seconds * power, head.peak * power);
}

void play(GunAni& animator, const Reaction& reaction, float power) {
    jolt_trunk(animator, reaction.body, reaction.head, power);
    for (const int side : {GunAni::LEFT, GunAni::RIGHT}) {
        // The joint number counts up from JOINT_ARM, so the arm joints need consecutive values in
        // the same order as the entries of a LimbJolt.
        int joint = AniArm::JOINT_ARM;
        for (const Jolt& jolt : reaction.arms[side]) {
            animator.joltToArm(side, joint++, false, jolt.seconds * power, jolt.peak * power);
        }
    }
}

}  // namespace

void WalkingBody::init_animator() {
    _gun_ani = character_.object().get<GunAni>();
    if (_gun_ani) _gun_ani->init();
}

void WalkingBody::setGoIDLE() {
    // Going idle would overwrite the dying state and disturb the death motion.
    if (character_.is_die()) return;
    character_.set_state(GunCh::STATE::IDLE);
    _gun_ani->setGoIDLE();
}

void WalkingBody::setZombieWalk() {
    // The nimble walk takes its pace from the character's moving speed; the other two use
    // walk_ani_speed instead.
    switch (move_style) {
        case MOVE_STYLE::LEG_MAN: setZombieWalk(walk_ani_speed); break;
        case MOVE_STYLE::WALK_ZOM: _gun_ani->setToZombieManWalk(walk_ani_speed); break;
        case MOVE_STYLE::NIMBLE_WALK: _gun_ani->setNimbleWalk(character_.moving_v()); break;
    }
}

void WalkingBody::setZombieWalk(float ani_speed) { _gun_ani->setToZombieWalk(ani_speed); }

// Needs an installed weapon. The default case rests only the animator and leaves the character's
// state alone, unlike this class's own setGoIDLE().
void WalkingBody::take_weapon_pose() {
    switch (character_.cur_weapon()->ani_type()) {
        case Weapon::ANI_TYPE::BOW: _gun_ani->setBowToFront(); break;
        case Weapon::ANI_TYPE::PISTOL: setToPistolFront(); break;
        default: _gun_ani->setGoIDLE(); break;
    }
}

void WalkingBody::setToPistolFront() {
    _gun_ani->setArmState(GunAni::RIGHT, AniArm::ST::PISTOL_TO_FRONT);
    _gun_ani->setArmState(GunAni::LEFT, AniArm::ST::SUB_PISTOL_TO_FRONT);
    _gun_ani->setFrontPistolTwist();
}

// The body and head bend along with the arm, but on_finish is tied to the arm alone, so it reports
// the arm's end and not theirs.
void WalkingBody::swingLargeRightArm(bool forced, AniFinishHook on_finish, int code) {
    _gun_ani->setArmToSwing(forced, GunAni::RIGHT, 1.f, .4f);
    _gun_ani->setArmCallback(GunAni::RIGHT, code, std::move(on_finish));
    _gun_ani->setBodyBending(forced, .35f, {-50, 120, 0}, {20, -40, 0});
    _gun_ani->setHeadBending(forced, .4f, {-10, 60, 0}, {5, -10, 0});
}

// Moves the arm only; body and head keep what they were doing.
void WalkingBody::swingLargeLeftArm(bool forced, AniFinishHook on_finish, int code) {
    _gun_ani->setArmToSwing(forced, GunAni::LEFT, 1.f, .3f);
    _gun_ani->setArmCallback(GunAni::LEFT, code, std::move(on_finish));
}

void WalkingBody::swingLargeArmBothSide(bool forced) {
    // Both arms and the head report to the same callbackAniFinish(), and these codes tell them
    // apart. One swing can therefore call it several times, so an override must check the code
    // before it acts.
    constexpr int LEFT_ARM_CODE = 1, RIGHT_ARM_CODE = 3, HEAD_CODE = 333;
    _gun_ani->setArmToSwing(forced, GunAni::LEFT, .8f, .4f);
    _gun_ani->setArmCallback(GunAni::LEFT, LEFT_ARM_CODE, own_finish_hook());
    _gun_ani->setArmToSwing(forced, GunAni::RIGHT, 1.f, .3f);
    _gun_ani->setArmCallback(GunAni::RIGHT, RIGHT_ARM_CODE, own_finish_hook());
    _gun_ani->setBodyBending(forced, .5f, {-50, 0, 0}, {20, 0, 0});
    _gun_ani->setHeadBending(forced, .5f, {-40, 0, 0}, {40, 0, 0});
    _gun_ani->setHeadCallback(HEAD_CODE, own_finish_hook());
}

// The recoil goes to body and head only, so no arm is jolted out of its aim.
void WalkingBody::joltPistol(float power) { jolt_trunk(*_gun_ani, {.25f, {-10, 15, 5}}, {.15f, {-20, 10, 10}}, power); }

void WalkingBody::joltAttackedLeftShoulder(float power) { play(*_gun_ani, LEFT_SHOULDER_HIT, power); }

void WalkingBody::joltAttackedRightShoulder(float power) { play(*_gun_ani, RIGHT_SHOULDER_HIT, power); }

void WalkingBody::joltAttackedUpBody(float power) {
    play(*_gun_ani, CHEST_HIT, power);
    // Legs of this kind get no jolt; the trunk and arms have already reacted above.
    if (_gun_ani->has_tree_step_leg()) return;
    constexpr std::array JOINTS{AniLeg::JOINT_THIGH, AniLeg::JOINT_LEG, AniLeg::JOINT_FOOT};
    for (const int side : {GunAni::LEFT, GunAni::RIGHT}) {
        for (std::size_t index = 0; index < JOINTS.size(); ++index) {
            const Jolt& jolt = CHEST_HIT_LEGS[side][index];
            _gun_ani->joltToLeg(side, JOINTS[index], false, jolt.seconds * power, jolt.peak * power);
        }
    }
}

void WalkingBody::await_death_motion() {
    _gun_ani->setProgressCallback(GunAni::RAC_ANI_DIE_FINISHED, own_finish_hook());
}

// The virtual call is resolved when the hook fires, so the code reaches the override of the
// derived class.
WalkingBody::AniFinishHook WalkingBody::own_finish_hook() {
    return {&character_, [this](int code) { callbackAniFinish(code); }};
}

}  // namespace vorn
