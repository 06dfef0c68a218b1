#pragma once

#include "game/characters/procedural/ani_limbs.h"
#include "game/characters/procedural/ani_progress.h"
#include "game/characters/procedural/ani_trunk.h"

namespace vorn {

/// Animates the marked bones below its object by code, without clips. Its owner calls `init` once, before anything
/// has moved a bone, and `run` each frame. A whole-body request leaves a part alone that is busy swinging, bending or
/// aiming, so it may be repeated at every decision.
class GunAni : public Component {
    COMPONENT(GunAni, Component)

    using AXIS = AniJoint::AXIS;
    using JOINT = AniJoint;
    using ARM = AniArm;
    using LEG = AniLeg;
    using HIP = AniHip;
    using BODY = AniBody;
    using HEAD = AniHead;
    using PROGRESS = AniProgress;
    using callbackAniFinish = AniPart::callbackAniFinish;

    static constexpr int LEFT = 0, RIGHT = 1;
    /// The code with which owners await the end of a death motion.
    static constexpr int RAC_ANI_DIE_FINISHED = 9999999;

    void init();
    void run(float tick);
    void setToAnimateSpeed(float speed) { _animate_speed = speed; }
    void resetAni() {}
    /// The first marker of that type; empty when there is none.
    Ref<CH_ANI_PIVOT> getPivot(CH_ANI_PIVOT::TYPE type) const;
    Ref<CH_ANI_PIVOT> searchPivot(CH_ANI_PIVOT::TYPE type) const { return getPivot(type); }
    bool has_tree_step_leg() const { return _leg[LEFT].has_sec_thigh(); }

    // ---- The whole body ----
    void setGoIDLE();
    void setWalkToFront(float speed);
    /// With legs in double time.
    void setNimbleWalk(float speed);
    /// Arms dangling, one leg stiff.
    void setToZombieWalk(float size);
    /// Arms straight ahead, the body turning from side to side.
    void setToZombieManWalk(float size);
    void setArmOnlyToFrontZombieWalk(float size);
    void setArmOnlyToFrontZombieHalfWalk(float size);
    void setFrontPistolTwist();
    void setBowToFront();

    // ---- Single parts. Unless forced, a swing, bend or jolt that is running goes on instead. ----
    void setArmState(int side, ARM::ST state) { _arm.at(side).setArmState(state); }
    void setArmToSwing(bool forced, int side, float share, float seconds);
    void setArmCallback(int side, int code, callbackAniFinish hook) { _arm.at(side).setCallbackFunc(code, hook); }
    void setLegState(LEG::ST state);
    void setLegToWalkFront(float speed);
    void setLegNibmleWalk(float speed);
    void setBodyBending(bool forced, float seconds, Vec3 start, Vec3 end);
    void setHeadBending(bool forced, float seconds, Vec3 start, Vec3 end);
    void setBodyCallback(int code, callbackAniFinish hook) { _body.setCallbackFunc(code, hook); }
    void setHeadCallback(int code, callbackAniFinish hook) { _head.setCallbackFunc(code, hook); }
    void setForcelyBodyRot(Vec3 degrees) { _body.setForceRot(degrees); }
    void setForcelyHeadRot(Vec3 degrees) { _head.setForceRot(degrees); }
    void joltToBody(bool forced, float seconds, Vec3 peak) { _body.joltTo(forced, BODY::JOINT_BODY, seconds, peak); }
    void joltToHead(bool forced, float seconds, Vec3 peak) { _head.joltTo(forced, HEAD::JOINT_HEAD, seconds, peak); }
    void joltToArm(int side, int joint, bool forced, float seconds, Vec3 peak);
    void joltToLeg(int side, int joint, bool forced, float seconds, Vec3 peak);

    // ---- Death: nothing else moves while one of these runs ----
    void setProgressCallback(int call_id, callbackAniFinish hook) { _progress.setCallback(call_id, hook); }
    void setProgressDieJustDrop() { scatter(.4f, 6.f, 4.5f); }
    void setProgressDiePower() { scatter(1.f, 4.f, 3.f); }
    void setProgressDieBomb(float spread) { scatter(1.f, 1.f, spread); }
    void setProgressDieBeFlattened(float seconds);

private:
    void collect_pivots();
    void walk_upper_body(float speed);
    void raise_arms(float size);
    void limp(float size);
    /// False, changing nothing, for a part that is bending or shambles already.
    static bool start_shambling(AniTrunk& part, float size);
    void loll_head(float size, float lowest_rate);
    void scatter(float speed, float gravity, float spread);

    std::array<Ref<CH_ANI_PIVOT>, to_int(CH_ANI_PIVOT::TYPE::MAX)> _pivot_arr;
    float _animate_speed = 1.f;
    std::array<ARM, 2> _arm{ARM(true), ARM(false)};
    std::array<LEG, 2> _leg{LEG(true), LEG(false)};
    BODY _body;
    HEAD _head;
    HIP _hip;
    PROGRESS _progress;
};

}  // namespace vorn
