/*
 * Counts down the seconds left of a buff and reports them through two callbacks in whole minutes,
 * rounded up. Purchases and rewards both add time through AddRandomTypeNow, which stops at
 * full_time, and decrease_remain_Time takes it off again. One callback follows the time being set,
 * extended or used up; the other follows the loss of a minute while the buff stays on.
 */
#include "game/combat/progression/vorn_buff.h"

#include "game/combat/progression/purchase.h"
#include "game/foundation/defs/qv_def.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(VornBuff)
REGISTER_COMPONENT(VornBuff_Eagle)
REGISTER_COMPONENT(VornBuff_Cheetah)
REGISTER_COMPONENT(VornBuff_FlackSuit)
REGISTER_COMPONENT(VornBuff_Roman)

void VornBuff::init() { _buff_name = localized("BUFF_" + enum_name(GetKind())); }

void VornBuff::setRemainMin(int minutes) {
    // A stored count beyond the most that a buff holds is cut to it, as buying or winning time would.
    minutes = std::min(minutes, ceil_to_int(full_time / 60.f));
    // 15,300 seconds are exactly 255 minutes. This second limit matters once full_time is no whole
    // number of minutes, as the count above is rounded up.
    _remain_time = std::min(static_cast<float>(minutes) * 60.f, full_time);
    callback_buffnow_completed_func(GetKind(), minutes);
}

// Takes the seconds as they come, so callers keep them between 0 and full_time. 61 seconds are
// reported as 2 minutes.
void VornBuff::setRemainSec(float seconds) {
    _remain_time = seconds;
    callback_buffnow_completed_func(GetKind(), remain_minutes());
}

VornBuff::RET VornBuff::AddRandomTypeNow(float seconds) {
    if (_remain_time >= full_time) return RET::FULL_TIME;
    // With 15,000 seconds left, 600 more end at 15,300 and the other 300 are lost.
    setRemainSec(std::min(_remain_time + seconds, full_time));
    return RET::SUCCESS;
}

VornBuff::RET VornBuff::tryNormalTypeNow() {
    // Looked at before paying, so that a full buff costs nothing.
    if (_remain_time >= full_time) return RET::FULL_TIME;
    const RET payment = try_to_pay<RET>(normal_type.cost);
    return payment == RET::SUCCESS ? AddRandomTypeNow(normal_type.add_time) : payment;
}

VornBuff::DecreaseResult VornBuff::decrease_remain_Time(float seconds) {
    if (!is_active()) return DecreaseResult::KeepOff;
    const int minutes_before = remain_minutes();
    _remain_time -= seconds;
    if (!is_active()) {
        // Brings a time below zero back to 0 and reports 0 minutes.
        setRemainSec(0.f);
        return DecreaseResult::OffNow;
    }
    // A step from 120.5 to 119.5 seconds turns the rounded count from 3 to 2 and asks for a save;
    // a step from 119.5 to 118.5 does not.
    if (remain_minutes() != minutes_before) callback_just_save_func(GetKind(), remain_minutes());
    return DecreaseResult::KeepOn;
}

std::string VornBuff::own_text(std::string_view prefix) const {
    return compose(localized(std::string(prefix) + enum_name(GetKind())), shown_value());
}

std::string VornBuff::GetUserSeeJustRemainTime() const { return QvDef::ConverToStringTime(_remain_time); }

std::string VornBuff::GetUserSeeDescription() const {
    // In its last second the buff is still active, but the text already leaves the time out.
    if (_remain_time < 1.f) return own_text("I_");
    return fmt::format("{}{}{}", own_text("I_"), gap_before_remain_time(),
                       compose(QvDef::REMAIN_TIME, GetUserSeeJustRemainTime()));
}

std::string VornBuff::GetUserSeeReward(float add_time) const {
    return fmt::format("+{}\n{}", QvDef::ConverToStringTime(add_time), own_text("I_"));
}

}  // namespace vorn
