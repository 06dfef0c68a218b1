#pragma once

#include "game/ai/behaviours/vorn_point_ai.h"
#include "game/prelude.h"

namespace vorn {

class EnemySkeleton;

/// A skeleton spins, vanishes and drops down beside its target.
class NinjaPointAI : public VornPointAI {
    COMPONENT(NinjaPointAI, VornPointAI)

    ENUM(ACT, NOT_ACTIVE, READY, HIDE, SHOW_UP, VIB);

    float NINJA_DISTANCE = 2.f;   // a nearer target is not worth it
    float body_rot_speed = 30.f;  // degrees a frame at full spin
    float ready_time = 1.f;
    float hide_time = 3.f;
    float body_y_height = 3.f;  // from which it drops
    float showup_time = 1.f;
    float radius_showup = .5f;
    FIELDS(NINJA_DISTANCE, body_rot_speed, ready_time, hide_time, body_y_height, showup_time, radius_showup)

    STYLE style() const override { return STYLE::Ninja; }
    ACT act() const { return _act; }

    bool IsEnableToNinja(Ref<GunCh> self, Ref<GunCh> target) const;
    void StartNow(Ref<EnemySkeleton> self, Ref<GunCh> target);
    /// True while the move is not under way.
    bool Run(float delta_time);

private:
    static constexpr float DROP_VIB_COUNT = 1.f;
    static constexpr float DROP_VIB_SCALE = .4f;
    static constexpr float DROP_VIB_TIME = .6f;

    void enter(ACT act, float seconds);
    void animate();
    void next_phase();
    Object& model() const;

    ACT _act = ACT::NOT_ACTIVE;
    Ref<EnemySkeleton> _self_ch;
};

}  // namespace vorn
