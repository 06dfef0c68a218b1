#pragma once

#include "game/characters/base/gun_ch.h"

namespace vorn {

class StageLevelInfo;
class VornDropper;

/// A character that belongs to one stage and takes its numbers from the stage's level: an enemy or a companion.
class StageCh : public GunCh {
    COMPONENT(StageCh, GunCh)

    /// The speed from which a character runs, and at which its run plays at normal speed.
    static constexpr float MOVING_V_RUN = .74f;

    Ref<VornDropper> dropper;  // rolled by the stage runner when the player kills it
    Ref<StageLevelInfo> stage_level_info;
    float settle_speed_f = 1.f;  // factors on the level's numbers
    float settle_hp_f = 1.f;
    float settle_attack_f = 1.f;
    FIELDS(dropper, stage_level_info, settle_speed_f, settle_hp_f, settle_attack_f)

    /// Full hit points, speed and attack power from the level.
    virtual void setSpec();
    float getOriginalSpeed() const;
    float getPower() const { return stats->force_attack_power; }
    void setAITarget(Ref<GunCh> target);

protected:
    /// Counts down to the next decision; true, and wound up again, when it is due.
    bool is_decision_due(float tick, float period);
    /// Sets out for the place where the target stands now.
    void walk_to_target(float radius);
    virtual void callbackJustArrivedFinalTarget(int code) = 0;
    Vec3 target_position() const { return _target_ch->object().position(); }
    float distance_to_target() const;
    /// How far the target has moved from the place last set out for.
    float target_drift() const;

    Ref<GunCh> _target_ch;
    Vec3 _last_target_coord;
    float _remain_pursuit_ai_tick = 0.f;
};

}  // namespace vorn
