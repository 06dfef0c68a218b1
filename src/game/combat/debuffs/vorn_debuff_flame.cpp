/*
 * Keeps the active burns in one static list, which a burn enters with its first stack and leaves
 * on reset. Hits renew its time and add stacks, decrease_remain_Time runs down its own damage
 * cooldown, and Run walks the list in turn, letting at most one due burn deal its splash per
 * check.
 */
#include "game/combat/debuffs/vorn_debuff_flame.h"

#include "game/characters/base/gun_ch.h"
#include "game/combat/debuffs/vorn_debuff_manager.h"
#include "game/foundation/util/content_guard.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

void VornDebuff_Flame::Run(float tick) {
    if (_list_debuff_frame.empty()) return;
    _run_check_time -= tick;
    if (_run_check_time > 0.f) return;

    const std::size_t count = _list_debuff_frame.size();
    for (std::size_t turn = 0; turn < count; ++turn) {
        const std::size_t index = (_next_debuff_frame + turn) % count;
        const auto burn = _list_debuff_frame[index];  // a copy: its own damage may end it
        // The removal makes `count` and `index` stale, so the loop cannot go on. The check timer
        // stays unset, and the next call looks again at once.
        if (!burn->_self_ch) return REMOVE_DebuffFlameManager(*burn);
        if (burn->remain_dot_damage_time > 0.f) continue;

        // Turn and cooldown are settled before the damage, which may change the list. If the list
        // shrinks, the modulo above brings the index back into range.
        _next_debuff_frame = (index + 1) % count;
        burn->remain_dot_damage_time = INFO->dot_damage_time;
        VornRunner::Instance()->splashDamageFlameByPlayer(burn->damage_world_pos(), burn->_apply_damage,
                                                          INFO->damage_radius);
        break;
    }
    _run_check_time = RUN_CHECK_TIME;
}

void VornDebuff_Flame::ADD_DebuffFlameManager(std::shared_ptr<VornDebuff_Flame> burn) {
    _list_debuff_frame.push_back(std::move(burn));
}

void VornDebuff_Flame::REMOVE_DebuffFlameManager(const VornDebuff_Flame& burn) {
    std::erase_if(_list_debuff_frame, [&burn](const auto& listed) { return listed.get() == &burn; });
}

bool VornDebuff_Flame::ApplyDebuffNow(Ref<Object>, float apply_damage, Ref<GunCh> self_ch) {
    if (!INFO) INFO = VornDebuffManager::tuning_of(KIND::Flame).as<VornFlameDebuffInfo>();
    if (!INFO) return false;

    _remain_time = INFO->max_Lifetime;
    // A hit at full stacks still renews the time, but leaves damage and owner as they were.
    if (_cur_num_duplicate >= INFO->max_Num_duplicates) return true;

    const float* multiply =
        content_entry(INFO->arr_damage_multiply, _cur_num_duplicate, "arr_damage_multiply", INFO->object());
    if (!multiply) return true;
    _self_ch = self_ch;
    // Replaces the earlier damage instead of adding to it: 10 at a multiplier of 1.5 burns for 15.
    _apply_damage = *multiply * apply_damage;
    if (++_cur_num_duplicate == 1) ADD_DebuffFlameManager(shared_from_this());
    return true;
}

void VornDebuff_Flame::DoResetNow() {
    _remain_time = 0.f;
    _cur_num_duplicate = 0;
    // Must stay last: the list may hold the final shared pointer to this burn.
    REMOVE_DebuffFlameManager(*this);
}

VornDebuff::DecreaseResult VornDebuff_Flame::decrease_remain_Time(float delta_time) {
    const DecreaseResult result = VornDebuff::decrease_remain_Time(delta_time);
    if (result == DecreaseResult::KeepOn && remain_dot_damage_time > 0.f) remain_dot_damage_time -= delta_time;
    return result;
}

Color VornDebuff_Flame::GetDebuffColor() const { return INFO->debuff_color; }

Vec3 VornDebuff_Flame::damage_world_pos() const { return _self_ch->object().position(); }

}  // namespace vorn
