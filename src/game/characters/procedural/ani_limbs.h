#pragma once

#include "game/characters/procedural/ani_joint.h"

namespace vorn {

/// An arm. It keeps its authored pose until a first motion starts.
class AniArm : public AniPart {
public:
    enum class ST {
        IDLE,
        GOING_IDLE,
        PISTOL_TO_FRONT,
        WALK_TO_FRONT,
        DISABILITY,
        LARGE_SWING,
        BOW_TO_FRONT,
        ONLY_TO_FRONT,
        SUB_PISTOL_TO_FRONT,
        TO_FRONT,
    };
    static constexpr int JOINT_ARM = 0, JOINT_FOREARM = 1, JOINT_HAND = 2;

    ST state = ST::IDLE;

    explicit AniArm(bool is_left) : _is_left(is_left) {}

    void setGoArr(Ref<CH_ANI_PIVOT> arm, Ref<CH_ANI_PIVOT> forearm, Ref<CH_ANI_PIVOT> hand);
    /// Poses and swings restart when asked for again; cycles go on.
    void setArmState(ST wanted);
    void setGoIDLENow();
    /// A negative speed mirrors the swing.
    void setWalkVelocity(float speed);
    /// Starts a large swing over the last `share` of the arc, and keeps the hook.
    void setSwingSize(float share, float seconds);
    void setToFrontRot(Vec3 degrees) { _front_rot = degrees; }

    void setArmStateToPistolFront() { start_timed(ST::PISTOL_TO_FRONT, POSE_TIME); }
    void setBowToFront() { start_timed(ST::BOW_TO_FRONT, POSE_TIME); }
    void setOnlyToFront() { start_timed(ST::ONLY_TO_FRONT, POSE_TIME); }
    void setSubPistolFront() { start_timed(ST::SUB_PISTOL_TO_FRONT, POSE_TIME); }
    void setToFront() { start_timed(ST::TO_FRONT, POSE_TIME); }
    void setArmStateWalkToFront() { start_cycle(ST::WALK_TO_FRONT, _walk_f); }
    void setDisability() { start_cycle(ST::DISABILITY, _run_f); }
    void setLargeSwing();

private:
    void run_motion(float tick) override;
    void start_timed(ST pose, float seconds);
    void start_cycle(ST cycle, float& phase);
    /// The phase's sine, mirrored on the right.
    float advance_swing(float& phase, float tick) const;
    void write(Vec3 upper_arm, Vec3 forearm);
    /// Leaves the forearm's and the hand's other angles as they are.
    void write_bent(Vec3 upper_arm, float elbow);
    void run_pose(float eased);
    void run_large_swing(float tick);

    bool _is_left;
    float _walk_vf = 0.f;
    float _walk_f = 0.f;  // phases, in cycles
    float _run_f = 0.f;
    float _swing_size_f = 0.f;
    float _arm_b_v = 0.f, _forearm_b_v = 0.f, _forearm_f_v = 0.f;  // base angles and swing, in degrees
    Vec3 _front_rot;
};

/// A leg. It stands straight from its first frame.
class AniLeg : public AniPart {
public:
    enum class ST { IDLE, WALK_TO_FRONT, GOING_IDLE, DISABILITY, HALF_WALK_TO_FRONT, NIMBLE_WALK };
    static constexpr int JOINT_THIGH = 0, JOINT_SEC_THIGH = 1, JOINT_LEG = 2, JOINT_FOOT = 3;

    ST state = ST::IDLE;

    explicit AniLeg(bool is_left) : _is_left(is_left) { sub_state = SUB_ST::DOING; }

    void setGoArr(Ref<CH_ANI_PIVOT> thigh, Ref<CH_ANI_PIVOT> second_thigh, Ref<CH_ANI_PIVOT> leg,
                  Ref<CH_ANI_PIVOT> foot);
    /// No motion bends a second thigh.
    bool has_sec_thigh() const { return false; }
    /// A walk always restarts, with no swing until it is given a speed.
    void setLegState(ST wanted);
    void setGoIDLENow();
    void setWalkVelocity(float speed);
    void setWalkVelocity(float speed, float cycles_per_second);
    /// How stiff the limp is.
    void setSizeF(float size) { _size_f = size; }

    void setLegWalkToFront() { start_walk(ST::WALK_TO_FRONT); }
    void setHalfWalkToFront() { start_walk(ST::HALF_WALK_TO_FRONT); }
    void setNimbleWalk() { start_walk(ST::NIMBLE_WALK); }
    void setDisability();

private:
    void run_motion(float tick) override;
    void start_walk(ST walk);
    void write(Vec3 thigh, Vec3 leg, Vec3 foot);
    void run_walk(float time);

    bool _is_left;
    float _walk_vf = 0.f;
    float _walk_f = 0.f;  // the phase, in cycles
    float _size_f = 0.f;
    float _thigh_b_v = 0.f, _leg_b_v = 0.f, _leg_f_v = 0.f, _foot_b_v = 0.f;  // base angles and swings, in degrees
    float _time_f = 1.f;
};

}  // namespace vorn
