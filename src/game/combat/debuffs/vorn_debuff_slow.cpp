/*
 * Applies slowing hits: each one renews the time, and below the stack limit it also picks the slow
 * factor and looping effect for the new stack. The tuning is fetched on first use and kept.
 */
#include "game/combat/debuffs/vorn_debuff_slow.h"

#include "game/combat/debuffs/vorn_debuff_manager.h"
#include "game/combat/target_badges.h"
#include "game/foundation/util/content_guard.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

bool VornDebuff_Slow::ApplyDebuffNow(Ref<Object> pivot_eff) {
    if (!_info) _info = VornDebuffManager::tuning_of(KIND::Slow).as<VornSlowDebuffInfo>();
    if (!_info) return false;

    if (_cur_num_duplicate < _info->max_Num_duplicates) {
        const Object& tuning = _info->object();
        // A missing entry leaves the previous factor in force, yet the stack still counts.
        if (const float* factor =
                content_entry(_info->arr_slow_multiply, _cur_num_duplicate, "arr_slow_multiply", tuning))
            _cur_slow_factor = *factor;
        if (const auto* effect = content_entry(_info->loop_effects, _cur_num_duplicate, "loop_effects", tuning))
            createCrashedEff(*effect, pivot_eff);
        ++_cur_num_duplicate;
    }
    _remain_time = _info->max_Lifetime;
    return true;
}

void VornDebuff_Slow::DoResetNow() {
    _cur_num_duplicate = 0;
    _remain_time = 0.f;
    discard(_loopEffect);
}

Color VornDebuff_Slow::GetDebuffColor() const { return _info->debuff_color; }

void VornDebuff_Slow::createCrashedEff(Ref<Object> effect, Ref<Object> mother) {
    if (!effect) return;
    // The old effect goes before the new one is attached, so stacks do not pile up effects on the
    // carrier.
    destroy(_loopEffect);
    _loopEffect = attach_copy(effect, mother);
}

}  // namespace vorn
