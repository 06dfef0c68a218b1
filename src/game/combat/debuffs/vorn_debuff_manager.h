#pragma once

#include "game/combat/debuffs/vorn_debuff.h"
#include "game/prelude.h"

namespace vorn {

/// The tuning of one kind of debuff.
class VornDebuffInfo : public Component {
    COMPONENT(VornDebuffInfo, Component)

    int max_Num_duplicates = 0;  // the most stacks
    float max_Lifetime = 5.f;    // seconds after the last hit
    Color debuff_color;
    FIELDS(max_Num_duplicates, max_Lifetime, debuff_color)

    virtual VornDebuff::KIND debuff_kind() const { return VornDebuff::KIND::UNKNOWN; }
};

class VornFlameDebuffInfo : public VornDebuffInfo {
    COMPONENT(VornFlameDebuffInfo, VornDebuffInfo)

    VornFlameDebuffInfo() { max_Num_duplicates = 5; }

    float dot_damage_time = 1.f;  // seconds between two ticks of one burn
    float damage_radius = .8f;
    std::vector<float> arr_damage_multiply;  // by the stacks before the hit
    FIELDS(dot_damage_time, damage_radius, arr_damage_multiply)

    VornDebuff::KIND debuff_kind() const override { return VornDebuff::KIND::Flame; }
    void check_content(ContentCheck& check) const override;
};

class VornSlowDebuffInfo : public VornDebuffInfo {
    COMPONENT(VornSlowDebuffInfo, VornDebuffInfo)

    VornSlowDebuffInfo() { max_Num_duplicates = 3; }

    std::vector<float> arr_slow_multiply;   // by the stacks before the hit
    std::vector<Ref<Object>> loop_effects;  // likewise; an empty one keeps the effect that is shown
    FIELDS(arr_slow_multiply, loop_effects)

    VornDebuff::KIND debuff_kind() const override { return VornDebuff::KIND::Slow; }
    void check_content(ContentCheck& check) const override;
};

/// The hub's table of debuff tunings.
class VornDebuffManager : public Component {
    COMPONENT(VornDebuffManager, Component)

    std::vector<Ref<VornDebuffInfo>> debuff_infoes;  // by VornDebuff::KIND
    FIELDS(debuff_infoes)

    Ref<VornDebuffInfo> GetInfo(VornDebuff::KIND kind) const;
    /// From the hub's table; empty without one.
    static Ref<VornDebuffInfo> tuning_of(VornDebuff::KIND kind);
};

}  // namespace vorn
