/*
 * Leads the owner along its route: setMove picks a position, walk() orders the move, and
 * callback_arrived chooses between a stay, the next move and the end. Run only counts down stays
 * and starts postponed moves; during MOVE it waits for the owner's report.
 */
#include "game/ai/behaviours/patrol_ai.h"

namespace vorn {

REGISTER_COMPONENT(PatrolAI)

void PatrolAI::StartNow() {
    // A route already begun keeps its position, and a walk in progress is only ordered again.
    if (_cur_move_position >= 0) {
        if (_act == ACT::MOVE) walk();
        return;
    }
    _first_once = true;
    if (const float seconds = start_time_info.GetRandom(); seconds > 0.f) return setStay(seconds);
    setMove();
}

void PatrolAI::DoReset() {
    // A finished patrol survives a reset, so CheckExcuteOrNot goes on refusing it.
    if (_act != ACT::NO_MORE_ACTIVE) _act = ACT::NOT_ACTIVE;
}

bool PatrolAI::Run(float delta_time) {
    if (_act == ACT::MOVE_NEXT_FRAME) {
        setMove();
    } else if (_act == ACT::STAY) {
        runStay(delta_time);
    }
    return true;
}

void PatrolAI::setMove() {
    if (arr_move_position.empty()) return;
    const std::optional<int> next = next_position();
    if (!next) return setNoMore();
    _cur_move_position = *next;
    // Set before walk(), because the owner may report the arrival inside that call and the state
    // chosen there must not be overwritten.
    _act = ACT::MOVE;
    walk();
}

std::optional<int> PatrolAI::next_position() {
    const int count = static_cast<int>(arr_move_position.size());
    const int following = _cur_move_position + 1;
    if (move_style == MOVE_STYLE::Cycle) return following % count;
    if (move_style == MOVE_STYLE::OneWay) return following < count ? std::optional(following) : std::nullopt;

    // Turns round at both ends: three positions give 0, 1, 2, 1, 0, 1.
    _is_plus_patrol = _is_plus_patrol ? following < count : _cur_move_position <= 0;
    // A route of one position has nowhere to turn to.
    return std::clamp(_is_plus_patrol ? following : _cur_move_position - 1, 0, count - 1);
}

void PatrolAI::walk() {
    if (!move_now_func) return;
    if (!move_now_func(arr_move_position.at(_cur_move_position), {this, &PatrolAI::callback_arrived})) cannot_move();
}

void PatrolAI::callback_arrived(int) {
    // A lap ends on coming back to position 0; the first arrival there does not count.
    const bool lap_done = move_style != MOVE_STYLE::OneWay && !_first_once && _cur_move_position == 0;
    if (lap_done && loop_count > 0 && ++_cur_loop_count >= loop_count) return setNoMore();
    _first_once = false;

    const float seconds = should_stay(lap_done) ? stay_time_info.GetRandom() : 0.f;
    if (seconds > 0.f) return setStay(seconds);
    // Waiting for the next Run keeps instant arrivals from nesting setMove calls ever deeper.
    setNextFrameMove();
}

bool PatrolAI::should_stay(bool lap_done) const {
    switch (stay_style) {
        case STAY_STYLE::Never_Stay: return false;
        case STAY_STYLE::Whenever_Arrive: return true;
        case STAY_STYLE::When_Loop_finish: return lap_done;
        case STAY_STYLE::Whenever_Arrive_Random: return Rng::integer(0, 100) <= 50;
    }
    Log::error("[NEED] coding: {}", enum_name(stay_style));
    return true;
}

void PatrolAI::setStay(float seconds) {
    _act = ACT::STAY;
    _stay_remain_time = seconds;
    stay_now_func();
}

void PatrolAI::runStay(float delta_time) {
    _stay_remain_time -= delta_time;
    if (_stay_remain_time <= 0.f) setMove();
}

void PatrolAI::setNoMore() {
    _act = ACT::NO_MORE_ACTIVE;
    stay_now_func();
}

}  // namespace vorn
