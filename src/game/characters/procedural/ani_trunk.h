#pragma once

#include "game/characters/procedural/ani_joint.h"

namespace vorn {

/// The hip, which only ever shows its twist.
class AniHip : public AniPart {
public:
    enum class ST { IDLE, GOING_IDLE, WALK_TO_FRONT };
    static constexpr int JOINT_HIP = 0;

    ST state = ST::IDLE;

    void setGoArr(Ref<CH_ANI_PIVOT> hip) { set_joints({hip}); }
    Ref<Object> go_hip() const { return _joint_arr.at(JOINT_HIP).go; }
    /// IDLE cannot be asked for.
    void setState(ST wanted);
    void setGoIDLENow() { setState(ST::GOING_IDLE); }
    void setWalkToFront() { setState(ST::WALK_TO_FRONT); }

private:
    void run_motion(float tick) override;
};

/// What the body and the head have in common. At rest each stands at its forced rotation plus its twist.
class AniTrunk : public AniPart {
public:
    enum class ST { IDLE, GOING_IDLE, WALK_TO_FRONT, ZOMBIE_SLOW_WALK, BENDING, BOW_TO_FRONT, ROT_LR };
    static constexpr int START = 0, END = 1;

    ST state = ST::IDLE;

    void setGoArr(Ref<CH_ANI_PIVOT> marker) { set_joints({marker}); }
    void setState(ST wanted);
    void setGoIDLENow();
    void setWalkToFront() { start_cycle(ST::WALK_TO_FRONT); }
    void setZombieSlowWalkToFront() { start_cycle(ST::ZOMBIE_SLOW_WALK); }
    /// Repeats the last bend, over a second.
    void setBending() { start_timed(ST::BENDING, POSE_TIME); }
    /// Snaps to `start`, eases to `end`, and then returns to rest.
    void setBending(float seconds, Vec3 start, Vec3 end);
    virtual void setBowToFront() { start_timed(ST::BOW_TO_FRONT, POSE_TIME); }
    virtual void setRotRL() {}
    void setWalkVelocity(float speed);

    void setForceRot(Vec3 degrees) { _force_rot = degrees; }
    /// Straight into the bone, past the joint.
    void applyForceRot();

protected:
    void start_cycle(ST cycle);
    Vec3 rest() const { return _force_rot + _twist_rot; }
    /// The angles of the running cycle.
    virtual Vec3 advance_cycle(float tick) = 0;
    virtual float bow_yaw(float eased) const = 0;
    /// The base and the swing of the running cycle, in degrees, which the body and the head each keep as their own.
    virtual void set_factors(float base, float swing) = 0;

    float _run_f = 0.f;  // the phase, in cycles
    Vec3 _force_rot;

private:
    void run_motion(float tick) override;
    void start_timed(ST pose, float seconds);

    std::array<Vec3, 2> _bending_rot{};
};

class AniBody : public AniTrunk {
public:
    static constexpr int JOINT_BODY = 0;

    /// Turns left and right.
    void setRotRL() override { start_cycle(ST::ROT_LR); }
    void setRotRLV(float degrees) { _rot_rl_v = degrees; }
    void setBodyF(float body_b, float body_f);

private:
    Vec3 advance_cycle(float tick) override;
    float bow_yaw(float eased) const override { return BOW_TO_FRONT_ROT * eased; }
    void set_factors(float base, float swing) override { setBodyF(base, swing); }

    float _body_b_v = 0.f;
    float _body_f_v = 0.f;
    float _rot_rl_v = 90.f;
};

class AniHead : public AniTrunk {
public:
    static constexpr int JOINT_HEAD = 0;

    void setBowToFront() override;
    /// The rate of the zombie's roll, so that a crowd does not nod in step.
    void setInconstantF(float rate) { _inconstant_f = rate; }

private:
    Vec3 advance_cycle(float tick) override;
    /// It turns back to the front at once, when the body has finished turning.
    float bow_yaw(float /*eased*/) const override { return is_doing() ? 0.f : -BOW_TO_FRONT_ROT; }
    void set_factors(float base, float swing) override;

    float _head_b_v = 0.f;
    float _head_f_v = 0.f;
    float _inconstant_f = 1.f;
};

}  // namespace vorn
