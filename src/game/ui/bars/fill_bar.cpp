/*
 * Keeps a bar's progress, its number and the scales of its two parts in step. In a NumberBar
 * either value can be set and the other is derived from it; a CountdownBar derives its progress
 * from the time left and needs RunTimer called each frame.
 */
#include "game/ui/bars/fill_bar.h"

namespace vorn {

REGISTER_COMPONENT(FillBar)
REGISTER_COMPONENT(NumberBar)
REGISTER_COMPONENT(CountdownBar)

void FillBar::showProgress() {
    if (prog_bar) prog_bar->set_local_scale({_progress, 1.f, 1.f});
    if (size_bar) size_bar->set_local_scale({1.f - _progress, 1.f, 1.f});
}

void NumberBar::setProgress(float progress) {
    // Snapping to 1 matters because the number is truncated: a progress just below 1 would
    // otherwise stop one short of max_num.
    const float old_progress = std::exchange(_progress, approximately(progress, 1.f) ? 1.f : clamp01(progress));
    showProgress();
    if (refreshProgressToNum()) showNum();
    if (!approximately(old_progress, _progress)) change_callback_func();
}

void NumberBar::SetNum(int number) {
    _cur_num = number < min_num ? min_num : std::min(number, max_num);
    showNum();
    if (refreshNumToProgress()) showProgress();
}

bool NumberBar::refreshProgressToNum() {
    if (GetNumRange() <= 0) return false;
    // Rounds down: with a range of 0 to 10, a progress of .37 gives 3, while the bar itself stays
    // at .37.
    const auto steps = static_cast<std::int64_t>(_progress * GetNumRange());
    // The product is a float and can round up past a very large range, hence the cap.
    _cur_num = static_cast<int>(min_num + std::min(steps, GetNumRange()));
    return true;
}

bool NumberBar::refreshNumToProgress() {
    if (GetNumRange() <= 0) return false;
    const float progress = static_cast<float>(std::int64_t{_cur_num} - min_num) / GetNumRange();
    if (!approximately(std::exchange(_progress, progress), progress)) change_callback_func();
    return true;
}

void CountdownBar::SetTimer(float seconds) {
    _cur_time = _total_time = seconds;
    _progress = 1.f;
    _act = ACT::Run;
    showProgress();
    showFullTimeNow();
    object().set_active(true);
}

void CountdownBar::RunTimer() {
    if (_act != ACT::Run) return;
    _cur_time -= Time::delta();
    if (_cur_time < 0.f) {
        _progress = 0.f;
        // Hiding comes first, so that a callback which calls SetTimer again leaves the bar running
        // and visible.
        Hide();
        finish_callback_func();
        return;
    }
    _progress = _cur_time / _total_time;
    showProgress();
}

void CountdownBar::Hide() {
    _act = ACT::None;
    object().set_active(false);
}

void CountdownBar::showFullTimeNow() {
    show_time(total_time_text_func ? total_time_text_func() : float_text(_total_time));
}

}  // namespace vorn
