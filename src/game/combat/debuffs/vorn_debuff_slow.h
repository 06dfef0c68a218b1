#pragma once

#include "game/combat/debuffs/vorn_debuff.h"
#include "game/prelude.h"

namespace vorn {

class VornSlowDebuffInfo;

/// Slows the player, more with each stack.
class VornDebuff_Slow : public VornDebuff {
public:
    /// One slowing hit. False when the hub has no tuning for it.
    bool ApplyDebuffNow(Ref<Object> pivot_eff);

    KIND GetKind() const override { return KIND::Slow; }
    void DoResetNow() override;
    Color GetDebuffColor() const override;

    float cur_slow_factor() const { return _cur_slow_factor; }

private:
    void createCrashedEff(Ref<Object> effect, Ref<Object> mother);

    Ref<VornSlowDebuffInfo> _info;
    float _cur_slow_factor = 0.f;
    Ref<Object> _loopEffect;
};

}  // namespace vorn
