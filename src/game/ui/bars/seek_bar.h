#pragma once

#include "game/ui/bars/prog_bar.h"

namespace vorn {

/// A bar that the player drags. The origins of `prog_bar` and `size_bar` are its two ends.
class SeekBar : public ProgBar {
    COMPONENT(SeekBar, ProgBar)

    Ref<Collider> full_collider;
    Ref<Object> indicator;
    bool up_down_just_pop = false;             // one step for each release, in place of repeating while held
    Ref<Collider> up_collider, down_collider;  // optional
    float up_and_down_check_term = .1f;
    bool is_smoothing = true;
    FIELDS(full_collider, indicator, up_down_just_pop, up_collider, down_collider, up_and_down_check_term, is_smoothing)

    bool IsSeeking() const { return _seek_enable; }
    void setProgress(float progress) override;
    void SetNum(int number) override;

private:
    void on_start() override;
    void on_update() override;
    void run_drag();
    bool seek_to(Vec2 screen_position);
    void run_step_buttons();
    void step();
    void place_indicator();

    Ref<Camera> _collider_cam;
    bool _seek_enable = false;
    bool _prv_pushed = false;
    float _check_term = 0.f;
};

}  // namespace vorn
