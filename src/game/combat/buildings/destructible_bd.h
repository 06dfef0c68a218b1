#pragma once

#include "game/combat/buildings/gun_bd.h"
#include "game/prelude.h"

namespace vorn {

class FlashOutEffect;
class StageLevelInfo;
class VornDropper;

/// A building with hit points and loot: a crash building, a portal or a turret.
class DestructibleBD : public GunBD {
    COMPONENT(DestructibleBD, GunBD)

    Ref<VornDropper> dropper;
    Ref<FlashOutEffect> flash_out_eff;  // optional
    Ref<StageLevelInfo> stage_level_info;
    float settle_hp_f = 1.f;
    FIELDS(dropper, flash_out_eff, stage_level_info, settle_hp_f)

    /// Takes the hit points from the level.
    virtual void setSpec();
    /// True when none are left.
    virtual bool decreaseHP(float hp);

    float max_hp() const { return _MAX_HP; }
    float cur_hp() const { return _cur_hp; }

protected:
    void prepare_hit_flash();

private:
    float _MAX_HP = 0.f;
    float _cur_hp = 0.f;
};

}  // namespace vorn
