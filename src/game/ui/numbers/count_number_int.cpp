/*
 * Moves an integer toward a target with growing speed. Each run picks an acceleration by the
 * distance left, adds it to the velocity and steps by the whole units that the velocity covers in
 * the tick; arriving resets the velocity.
 */
#include "game/ui/numbers/count_number_int.h"

namespace vorn {

namespace {

float acceleration_for(std::int64_t distance) {
    static constexpr std::array<std::pair<int, float>, 8> rates{{{100'000'000, 1e9f},
                                                                 {10'000'000, 1e7f},
                                                                 {1'000'000, 1e6f},
                                                                 {100'000, 1e5f},
                                                                 {10'000, 1e4f},
                                                                 {5'000, 5000.f},
                                                                 {1'000, 1000.f},
                                                                 {100, 500.f}}};
    for (const auto& [above, rate] : rates) {
        if (distance > above) return rate;
    }
    return 100.f;
}

}  // namespace

CountNumberINT::RESULT_STATE CountNumberINT::Run(float tick) {
    // Widened first, as two ints can lie further apart than an int can hold.
    const std::int64_t distance = std::abs(std::int64_t{_target_num} - _cur_num);
    _velocity += acceleration_for(distance) * tick;
    // From rest, with 50 to go and ticks of 0.125, the velocity is 12.5 and the step 1, then 25
    // and 3. A step cut to 0 still leaves its velocity for the next run.
    const int step = truncate_to_int(_velocity * tick);
    if (step >= distance) {
        _cur_num = _target_num;
        _velocity = 0.f;
        return RESULT_STATE::Finish;
    }
    if (step == 0) return RESULT_STATE::Counting_NotChanged;
    const bool rises = _target_num > _cur_num;
    _cur_num += rises ? step : -step;
    return rises ? RESULT_STATE::Counting_Plus : RESULT_STATE::Counting_Minus;
}

}  // namespace vorn
