#pragma once

#include "game/combat/buildings/destructible_bd.h"
#include "game/combat/target_badges.h"
#include "game/prelude.h"

namespace vorn {

/// A building for the player to destroy.
class VornBD : public DestructibleBD {
    COMPONENT(VornBD, DestructibleBD)

    using callback_count_RemainNum = Callback<void(int delta)>;

    Ref<Object> here_point_template;  // with a marker the building counts as a goal of the stage
    Vec3 pos_here_point;
    Ref<Object> here_effect_template;  // optional
    FIELDS(here_point_template, pos_here_point, here_effect_template)

    /// Hears +1 when a marked building is set up and -1 when it dies.
    callback_count_RemainNum func_Count_RemainNum;

    bool isEnableTargetting() const override;
    void init(int uid, Ref<VoxelField> field) override;
    void goDie(int die_type, float run_tick, int callback_code) override;
    void setSpec() override;
    bool decreaseHP(float hp) override;

    void showAutoTargetEff();
    void returnAutoTargetEff() { _badges.return_marker(); }

private:
    TargetBadges _badges;
};

}  // namespace vorn
