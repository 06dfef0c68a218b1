/*
 * Moves a label through growing, wobbling, an optional stand and rising, with one ticker timing
 * each phase. pop_up starts the chain and activates the object; on_update draws the present phase
 * and enters the next when the ticker ends. After the rise the subclass's on_risen runs, and init
 * hides the object again.
 */
#include "game/effects/labels/floating_label.h"

#include "game/effects/core/damped_wave.h"

namespace vorn {

REGISTER_COMPONENT(FloatingLabel)

void FloatingLabel::init() {
    _act = ACT::NONE;
    object().set_active(false);
}

void FloatingLabel::pop_up(float size, float standing_time) {
    size_ = size;
    standing_time_ = standing_time;
    enter(ACT::ENLARGE, enlarge_tick);
    // Scaled to nothing before it is activated, so the label does not appear at the size of its
    // last phase.
    object().set_local_scale(0.f);
    object().set_active(true);
}

void FloatingLabel::enter(ACT phase, float seconds) {
    _act = phase;
    _ticker.setInfoAndStart(seconds, true);
}

void FloatingLabel::on_update() {
    const bool phase_ended = _ticker.runTick(Time::delta());
    // Phases other than UP are also drawn in the frame that ends them; the rise takes no last
    // step.
    if (!phase_ended || _act != ACT::UP) show_phase();
    if (phase_ended) end_phase();
}

void FloatingLabel::show_phase() {
    switch (_act) {
        case ACT::ENLARGE: object().set_local_scale(_ticker.f * size_); break;
        case ACT::VIB: {
            // Width and height change in opposite directions: a size of 1 and a stretch of .3 give
            // .7 by 1.3.
            const float stretch = dying_swing(_ticker.sin_f, vib_count) * vib_scale * size_;
            object().set_local_scale({size_ - stretch, size_ + stretch, 1.f});
            break;
        }
        case ACT::UP:
            object().set_local_position(object().local_position() + axis::up * up_speed * Time::delta());
            break;
        case ACT::NONE:
        case ACT::WAIT: break;
    }
}

void FloatingLabel::end_phase() {
    switch (_act) {
        case ACT::NONE: break;
        case ACT::ENLARGE: enter(ACT::VIB, vib_tick); break;
        case ACT::VIB:
            if (standing_time_ > 0.f) return enter(ACT::WAIT, standing_time_);
            [[fallthrough]];
        case ACT::WAIT: enter(ACT::UP, up_tick); break;
        case ACT::UP:
            // The hook runs while the label is still active and in UP. init comes after it, so a
            // pop_up called from within the hook would be undone.
            on_risen();
            init();
            break;
    }
}

}  // namespace vorn
