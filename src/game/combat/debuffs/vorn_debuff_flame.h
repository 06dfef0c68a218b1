#pragma once

#include "game/combat/debuffs/vorn_debuff.h"
#include "game/prelude.h"

namespace vorn {

class GunCh;
class VornFlameDebuffInfo;

/// A burn. All burns take turns: one of them scorches the ground around its carrier every RUN_CHECK_TIME. Make it
/// with std::make_shared.
class VornDebuff_Flame : public VornDebuff, public std::enable_shared_from_this<VornDebuff_Flame> {
public:
    static constexpr float RUN_CHECK_TIME = .1f;

    /// Lets the next burn that is due deal its damage.
    static void Run(float tick);

    /// One flame hit. False when the hub has no tuning for it.
    bool ApplyDebuffNow(Ref<Object> pivot_eff, float apply_damage, Ref<GunCh> self_ch);

    KIND GetKind() const override { return KIND::Flame; }
    void DoResetNow() override;
    DecreaseResult decrease_remain_Time(float delta_time) override;
    Color GetDebuffColor() const override;

    Vec3 damage_world_pos() const;
    float apply_damage() const { return _apply_damage; }
    Ref<GunCh> self_ch() const { return _self_ch; }

private:
    static void ADD_DebuffFlameManager(std::shared_ptr<VornDebuff_Flame> burn);
    static void REMOVE_DebuffFlameManager(const VornDebuff_Flame& burn);

    static inline Ref<VornFlameDebuffInfo> INFO;
    static inline std::vector<std::shared_ptr<VornDebuff_Flame>> _list_debuff_frame;
    static inline std::size_t _next_debuff_frame = 0;
    static inline float _run_check_time = 0.f;

    float _apply_damage = 0.f;
    Ref<GunCh> _self_ch;
    float remain_dot_damage_time = 0.f;
};

}  // namespace vorn
