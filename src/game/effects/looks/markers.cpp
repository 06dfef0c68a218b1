/*
 * Animates markers and coins. ArrowAni checks its setup at the start, notes where its pieces stand
 * and leaves the marching to a routine, while ArrowHereAniEx moves only when Run is called.
 * CoinRot draws its speed and its direction once.
 */
#include "game/effects/looks/markers.h"

namespace vorn {

REGISTER_COMPONENT(ArrowAni)
REGISTER_COMPONENT(ArrowHereAniEx)
REGISTER_COMPONENT(ArrowHereAni)
REGISTER_COMPONENT(CoinRot)
REGISTER_COMPONENT(RotateCameraScript)
REGISTER_COMPONENT(Shadow)

void ArrowAni::on_start() {
    constexpr float shortest_term = .01f;
    if (pivot_arrows.empty()) return object().set_active(false);
    if (term_time < shortest_term) {
        Log::error("[NEED] more 'term_time' : {}", object().name());
        return object().set_active(false);
    }
    for (const Ref<Object> piece : pivot_arrows) places_.push_back(piece->local_position());
    start_routine(march());
}

Routine ArrowAni::march() {
    while (true) {
        co_await wait_seconds(term_time);
        changePosNow();
    }
}

void ArrowAni::changePosNow() {
    // Before the start no places are noted, and the rotation below would step past the end of an
    // empty list.
    if (places_.empty()) return;
    // Places A, B, C become B, C, A, so the last piece jumps back to the first place.
    std::rotate(places_.begin(), places_.begin() + 1, places_.end());
    for (std::size_t index = 0; index < places_.size(); ++index)
        pivot_arrows[index]->set_local_position(places_[index]);
}

void ArrowHereAniEx::Run(float seconds) {
    spin_.speed = speed;
    spin_.turn(object(), factor_eular, seconds);
    bob_.repeat(seconds, life_time);
    pivot_here->set_local_position(dir * ease(Ease::hump, bob_.left() / life_time));
}

void CoinRot::on_start() {
    _rv = ShowRng::real(min_rot_speed, max_rot_speed);
    if (ShowRng::integer(0, 1000) > 500) _rv = -_rv;
}

}  // namespace vorn
