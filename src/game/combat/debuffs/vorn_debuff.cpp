/*
 * Counts the time down; the step that ends it calls DisapperDebuffNow and returns OffNow, later
 * steps KeepOff.
 */
#include "game/combat/debuffs/vorn_debuff.h"

namespace vorn {

VornDebuff::DecreaseResult VornDebuff::decrease_remain_Time(float delta_time) {
    if (_remain_time <= 0.f) return DecreaseResult::KeepOff;
    _remain_time -= delta_time;
    if (_remain_time > 0.f) return DecreaseResult::KeepOn;

    _remain_time = 0.f;
    DisapperDebuffNow();
    return DecreaseResult::OffNow;
}

}  // namespace vorn
