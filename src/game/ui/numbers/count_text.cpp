/*
 * Steps the number in a text toward the target at a fixed interval, and stops the effect one
 * interval after arriving.
 */
#include "game/ui/numbers/count_text.h"

#include "engine/render/renderer.h"

namespace vorn {

REGISTER_COMPONENT(CountText)

void CountText::set_cur_num(int number) {
    _cur_num = number;
    text_mesh->text = std::to_string(number);
}

bool CountText::begin() {
    if (!text_mesh) return false;
    // A text that isn't a number counts from 0.
    _cur_num = parse_int(text_mesh->text).value_or(0);
    if (_cur_num == target_num) return false;
    const auto distance = static_cast<float>(std::abs(std::int64_t{target_num} - _cur_num));
    _life_time_per_loop = std::max(life_time / distance, min_time_per_loop);
    // For a distance of 160 in 2 seconds, at least 0.125 apart, this gives steps of 10, so 16 of
    // them.
    _delta_num = std::max(truncate_to_int(min_time_per_loop * distance / life_time), 1);
    _cur_time = 0.f;
    return true;
}

void CountText::advance(float seconds) {
    _cur_time -= seconds;
    if (_cur_time >= 0.f) return;
    if (_cur_num == target_num) return Stop();
    const auto step = std::clamp<std::int64_t>(std::int64_t{target_num} - _cur_num, -_delta_num, _delta_num);
    set_cur_num(_cur_num + static_cast<int>(step));
    _cur_time = _life_time_per_loop;
}

}  // namespace vorn
