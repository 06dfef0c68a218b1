#include "game/effects/motion/turns.h"

#include "game/foundation/util/log_cat.h"
#include "game/foundation/util/string_util.h"

namespace vorn {

REGISTER_COMPONENT(TurnTween)
REGISTER_COMPONENT(MoveAccelInclination)
REGISTER_COMPONENT(RotateAmount)
REGISTER_COMPONENT(RotateAmountEx)
REGISTER_COMPONENT(Swing)
REGISTER_COMPONENT(SelfRotationEx)

void TurnTween::start_turn(Vec3 from, Vec3 amount) {
    _start_eular = from;
    _delta_eular = amount;
    start_passes(Ease::forward);
}

bool MoveAccelInclination::begin() {
    if (!require_life_time()) return false;
    start_turn(start_eular, end_eular - start_eular);
    return true;
}

void MoveAccelInclination::apply(float factor) {
    TurnTween::apply(factor);
    if (LogCat::is_debug()) LogCat::log(fmt::format("_cur_eular: {}", vector_text(object().local_euler())));
}

bool RotateAmount::begin() {
    if (approximately(life_time, 0.f)) return false;
    const Vec3 start = used_cur_eular ? object().local_euler() : start_eular;
    const Vec3 amount = amount_from(start);
    start_turn(start, amount);
    return !approximately(amount, Vec3()) || finish_at_once();
}

Vec3 RotateAmountEx::amount_from(Vec3 start) const {
    // Angles that are read back are a little off, which must not cost a whole turn.
    constexpr float tolerance = .001f;
    Vec3 amount = (clockwise ? end_eular : degree - end_eular) - start;
    if (clockwise && amount.z > tolerance) amount.z -= 360.f;
    if (!clockwise && amount.z < -tolerance) amount.z += 360.f;
    return amount;
}

bool Swing::begin() {
    if (sub_state == SubState::None || approximately(life_time, 0.f)) return false;
    start_passes(Ease::hump, 0);
    return true;
}

void Swing::apply(float factor) {
    const bool other_side = sub_state == SubState::Both && clock().passes_done() % 2 == 1;
    object().set_local_euler(start_eular + delta_eular * (other_side ? -factor : factor));
}

bool SelfRotationEx::begin() {
    rot_dir = normalized(rot_dir);
    _start_rot = object().local_rotation();
    start_passes(Ease::linear);
    return true;
}

void SelfRotationEx::Run() {
    if (is_playing()) TweenEffect::Run();
}

void SelfRotationEx::apply(float factor) {
    object().set_local_rotation(_start_rot * angle_axis((1.f - factor) * static_cast<float>(count) * 360.f, rot_dir));
}

}  // namespace vorn
