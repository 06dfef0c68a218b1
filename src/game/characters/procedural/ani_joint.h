#pragma once

#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

/// Marks a bone that a GunAni may move. With all its local angles at zero a body stands upright, its limbs hanging.
class CH_ANI_PIVOT : public Component {
    COMPONENT(CH_ANI_PIVOT, Component)

    ENUM(TYPE, UNKNOWN = -1, HIP, BODY, HEAD, ARM_LEFT, FOREARM_LEFT, HAND_LEFT, HAND_SOME_LEFT, ARM_RIGHT,
         FOREARM_RIGHT, HAND_RIGHT, HAND_SOME_RIGHT, THIGH_LEFT, LEG_LEFT, THIGH_SEC_LEFT, FOOT_LEFT, THIGH_RIGHT,
         LEG_RIGHT, THIGH_SEC_RIGHT, FOOT_RIGHT, BODY_BACK, WING_LEFT, WING_MID_LEFT, WING_TAIL_LEFT, WING_RIGHT,
         WING_MID_RIGHT, WING_TAIL_RIGHT, MAX);

    TYPE pivot_type = TYPE::UNKNOWN;
    FIELDS(pivot_type)
};

/// The Euler angles of one bone, with a short jolt on top that is never stored and so never adds up.
class AniJoint {
public:
    enum class AXIS { X, Y, Z };

    bool is_local_euler = true;
    Vec3 a;        // to be written this frame
    Vec3 cur_rot;  // written last, without the jolt
    Ref<Object> go;

    /// A type below 0 is a joint that the body does not have.
    AniJoint(int joint_type, Ref<Object> bone) : go(bone), _joint_type(joint_type) {}

    int joint_type() const { return _joint_type; }
    bool is_used() const { return _joint_type >= 0; }
    bool is_jolt_active() const { return _jolt_ticker.state == Ticker::STATE::RUN; }

    void setLocal(bool is_local) { is_local_euler = is_local; }
    void getEulerFromTransformToCur(bool is_local);
    /// Starts a motion from the angles written last.
    void setCurToApply();
    void setEuler(Vec3 degrees);
    void setEuler(AXIS axis, float degrees);
    /// Angles from 180 up become negative, so that they return to rest the short way.
    void makeLessThanZero();
    void makeLessThanZero(AXIS axis);
    /// Moves each angle toward its goal by at most `step`; true when all have arrived.
    bool approach(Vec3 goal, float step);

    /// Swells to `peak` at half time and is gone after `seconds`. Unless forced, a running jolt goes on instead.
    void setJolt(bool is_force_reset, float seconds, Vec3 peak);
    void runJolt(float tick);
    /// Only when a motion has set angles since the last call.
    void applyTransform();

private:
    int _joint_type;
    bool _is_exist_to_apply = false;
    Vec3 _jolt_rot;
    Vec3 _jolt_active;
    Ticker _jolt_ticker;
};

/// A chain of joints that one motion drives: a limb, the hip, the body or the head.
class AniPart {
public:
    enum class SUB_ST { NONE, DOING, SHOT_PISTOL };
    using callbackAniFinish = Callback<void(int code)>;

    static constexpr float BOW_TO_FRONT_ROT = 60.f;

    SUB_ST sub_state = SUB_ST::NONE;

    virtual ~AniPart() = default;

    const std::vector<AniJoint>& joint_arr() const { return _joint_arr; }
    /// One frame: the jolts, the motion, and the bones.
    void run(float tick);
    void applyToTransform();
    void joltTo(bool is_force_reset, int joint, float seconds, Vec3 peak);
    /// An offset for aiming.
    void setTwist(Vec3 degrees) { _twist_rot = degrees; }
    /// Only an arm's swing calls it.
    void setCallbackFunc(int code, callbackAniFinish hook);

protected:
    static constexpr float RETURN_SPEED = 360.f;  // degrees a second, on the way to rest
    static constexpr float POSE_TIME = 1.f;       // seconds in which a pose eases in

    /// The swing, in degrees, of a walk at that speed.
    static float amplitude_for(float speed) { return std::min(60.f * speed, 60.f); }
    /// Advances a phase that is counted in cycles, and gives its sine.
    static float advance_phase(float& phase, float time);

    virtual void run_motion(float tick) = 0;
    /// Any marker may be empty.
    void set_joints(std::initializer_list<Ref<CH_ANI_PIVOT>> markers);
    bool is_doing() const { return sub_state == SUB_ST::DOING; }
    /// The eased progress of the timed pose: 1 from its last frame on.
    float ease_pose(float tick);
    /// One step of all joints toward `rest`; true when all are there.
    bool return_to(Vec3 rest, float time);
    void bend_x(int joint, float degrees) { _joint_arr[joint].setEuler(AniJoint::AXIS::X, degrees); }

    std::vector<AniJoint> _joint_arr;
    Vec3 _twist_rot;
    Ticker _ticker;
    float _walk_size = 0.f;
    callbackAniFinish _func_ani_finish;
    int _callback_code = -1;
};

}  // namespace vorn
