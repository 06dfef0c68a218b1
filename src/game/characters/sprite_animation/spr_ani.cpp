/*
 * Plays a row of images by showing one at a time. insertFrame fills the slots, make adds up their
 * times, and each run moves the clock on through advance, which picks the frame, and posts the
 * optional messages. SprAniEx does all this by itself from its template.
 */
#include "game/characters/sprite_animation/spr_ani.h"

#include "game/foundation/objects/w_msg_manager.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(SprAni)
REGISTER_COMPONENT(SprAniEx)

void SprAni::init() {
    resetRun();
    _frame.clear();
    _total_run_tick = 0.f;
}

void SprAni::resetRun() {
    cur_run_count = 0;
    cur_run_tick = 0.f;
    _cur_frame.reset();
}

bool SprAni::insertFrame(int slot, Ref<WGo> image, float seconds, int event) {
    if (!has_index(_frame, slot)) return false;
    // The old image is discarded only when another takes its place, so a slot can be given new
    // times for the same image.
    if (_frame[slot].img != image) releaseFrame(_frame[slot]);
    _frame[slot] = {image, seconds, event};
    if (image && image->object().parent() != &object()) {
        place_under(image, object());
        // A new image stays hidden until show_frame reaches it.
        set_shown(image, false);
    }
    return true;
}

void SprAni::releaseFrame(AniFrame& frame) { discard(frame.img); }

bool SprAni::make() {
    _total_run_tick = 0.f;
    // Running sums give each frame's end: times of 0.1, 0.2 and 0.3 become 0.1, 0.3 and 0.6.
    // insertFrame sets this field back to 0, so make must follow the last insert.
    for (AniFrame& frame : _frame) frame.accumulate_tick = _total_run_tick += frame.run_tick;
    return !_frame.empty();
}

SprAni::ST SprAni::run(float seconds) {
    if (_frame.empty()) return ST::NONE;
    const ST result = advance(seconds);
    if (result == ST::ONE_TIME && loop_wmsg) WMsgManager::instance()->inputUIWMsg(loop_wmsg);
    if (result == ST::DESTROY_NOW && destroy_wmsg) WMsgManager::instance()->inputUIWMsg(destroy_wmsg);
    return result;
}

SprAni::ST SprAni::advance(float seconds) {
    const int loops_before = cur_run_count;
    cur_run_tick += seconds;
    // A loop without a length takes one step.
    cur_run_count = _total_run_tick > 0.f ? truncate_to_int(cur_run_tick / _total_run_tick) : loops_before + 1;

    const std::size_t last = _frame.size() - 1;
    // The clock is not reset here, so further steps report the end again until resetRun.
    if (total_run_count > 0 && cur_run_count >= total_run_count) {
        show_frame(last);
        return finish_destroyed ? ST::DESTROY_NOW : ST::FINISH;
    }
    // With a loop of 0.6 and a clock of 1.35, two loops are done and 0.15 remains, which falls in
    // frame 1 of the sums 0.1, 0.3 and 0.6.
    const float time_in_loop = cur_run_tick - static_cast<float>(cur_run_count) * _total_run_tick;
    std::size_t index = 0;
    while (index < last && _frame[index].accumulate_tick < time_in_loop) ++index;
    show_frame(index);
    // A long step that passes several loops still reports ONE_TIME once.
    return cur_run_count == loops_before ? ST::NONE : ST::ONE_TIME;
}

void SprAni::show_frame(std::size_t index) {
    if (std::exchange(_cur_frame, index) == index) return;
    // Compares images, not slots, so an image used in several frames is not hidden by another of
    // its slots.
    for (const AniFrame& frame : _frame) set_shown(frame.img, frame.img == _frame[index].img);
}

void SprAniEx::on_create() {
    init();
    if (ani_frame_ex.empty()) return object().set_active(false);
    setTotalFrame(static_cast<int>(ani_frame_ex.size()));
    int slot = 0;
    for (const auto& [source, seconds, event] : ani_frame_ex) {
        insertFrame(slot++, source ? instantiate(source) : nullptr, seconds, event);
    }
    make();
}

void SprAniEx::on_update() {
    if (run(Time::delta()) == ST::DESTROY_NOW) destroy(object());
}

}  // namespace vorn
