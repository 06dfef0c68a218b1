/*
 * Turns touches into progress or single steps of the number. Each update first handles dragging
 * along the bar, then the up and down buttons, both through the camera found at the start. The two
 * setters are overridden because neither base version calls the other, and the indicator must
 * follow both.
 */
#include "game/ui/bars/seek_bar.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/util/etc_util.h"

namespace vorn {

REGISTER_COMPONENT(SeekBar)

void SeekBar::setProgress(float progress) {
    ProgBar::setProgress(progress);
    place_indicator();
}

void SeekBar::SetNum(int number) {
    ProgBar::SetNum(number);
    place_indicator();
}

void SeekBar::place_indicator() {
    if (indicator)
        indicator->set_local_position(glm::mix(prog_bar->local_position(), size_bar->local_position(), _progress));
}

void SeekBar::on_start() { _collider_cam = EtcUtil::GetEnableCamera(object().layer()); }

void SeekBar::on_update() {
    run_drag();
    run_step_buttons();
}

void SeekBar::run_drag() {
    const Ref<WInput> input = WInput::instance();
    if (input->first_state() == WInput::INPUT_ST::NONE) {
        _prv_pushed = _seek_enable = false;
    } else if (input->first_state() == WInput::INPUT_ST::PUSHED && !_prv_pushed) {
        // Set even when the touch misses, so a finger that lands elsewhere and then slides onto
        // the bar does not take the handle.
        _prv_pushed = true;
        _seek_enable = seek_to(input->first_cur_pos());
    } else if (_seek_enable) {
        // Once it has the handle, the finger may stray from the bar.
        const Vec2 start = _collider_cam->world_to_screen(prog_bar->position());
        const Vec2 end = _collider_cam->world_to_screen(size_bar->position());
        // The finger is held between the two ends and at the height of the bar's start, so the ray
        // still meets the collider. This expects prog_bar to be left of size_bar on the screen.
        seek_to({std::max(start.x, std::min(input->first_cur_pos().x, end.x)), start.y});
    }
}

bool SeekBar::seek_to(Vec2 screen_position) {
    const auto hit = screen_hit(_collider_cam, full_collider, screen_position);
    const float start = prog_bar->position().x;
    // Only world x counts: with ends at 2 and 6, a hit at 3 gives .25.
    if (hit) setProgress((hit->x - start) / (size_bar->position().x - start));
    return hit.has_value();
}

void SeekBar::run_step_buttons() {
    if (up_down_just_pop) {
        if (WInput::is_tapped()) step();
    } else if (WInput::instance()->first_state() != WInput::INPUT_ST::PUSHED) {
        // With the wait at zero, the first frame of a new press steps at once.
        _check_term = 0.f;
    } else {
        _check_term -= Time::delta();
        if (_check_term > 0.f) return;
        // Adding keeps the overshoot: with a term of .1, a wait of -.02 becomes .08, so the pace
        // holds on average.
        _check_term += up_and_down_check_term;
        step();
    }
}

void SeekBar::step() {
    if (GetNumRange() <= 0) return;
    const Vec2 finger = WInput::instance()->first_cur_pos();
    if (screen_hit(_collider_cam, up_collider, finger)) {
        IncreaseNum(1);
    } else if (screen_hit(_collider_cam, down_collider, finger)) {
        DecreaseNum(1);
    }
}

}  // namespace vorn
