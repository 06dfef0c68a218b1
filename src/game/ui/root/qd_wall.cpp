/*
 * Slides two panels together and apart, through states that on_update() steps while the component
 * is enabled. closeDownWall() and openUpWall() both go through begin(), which stores the callback,
 * sets the state and places the panels; the callback runs in the update after the motion has
 * ended. The tip and its start time are static, so they outlive the scene that closed its curtain.
 */
#include "game/ui/root/qd_wall.h"

#include "engine/render/renderer.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(WallTipInfo)
REGISTER_COMPONENT(Qd_Wall)

std::string WallTipInfo::GetTipTag() {
    const int count = static_cast<int>(arr_tip_tag.size());
    if (count == 0) return {};
    // A negative _cur_tip means that none was picked yet. With 3 tips and a random start at 2, the
    // next calls give 0, 1 and 2.
    _cur_tip = _cur_tip < 0 ? ShowRng::integer(0, count) : (_cur_tip + 1) % count;
    return arr_tip_tag[_cur_tip];
}

void Qd_Wall::init() {
    // begin() may run before the scene's own set-up calls this; without the guard that later call
    // would disable a curtain already in motion.
    if (std::exchange(_init_done, true)) return;
    set_enabled(false);
    object().set_active(!first_no_open);
    set_text(tm_loading, localized("LOADING"));
    if (!tip_tag.empty()) set_text(tm_tip, localized(tip_tag));
}

float Qd_Wall::tip_showing_time() { return static_cast<float>(Time::now() - _tip_start_time); }

void Qd_Wall::closeDownWall(callbackActionFinished finished) {
    begin(ACT::CLOSING, 1.f, std::move(finished));
    _ticker.setInfoAndStart(CLOSING_TIME, true);
    play_sound(SoundFx::KIND::Wall_close);
    VornUI::Instance()->pop_manager->HideAllNoticeLine();

    tip_tag = wall_tip_info->GetTipTag();
    if (tip_tag.empty()) return;
    set_text(tm_tip, localized(tip_tag));
    _tip_start_time = Time::now();
}

void Qd_Wall::openUpWall(callbackActionFinished finished) { begin(ACT::READY_OPENING, 0.f, std::move(finished)); }

void Qd_Wall::begin(ACT act, float gap, callbackActionFinished finished) {
    // Has to come first: its first run disables the component and may hide the object, which the
    // lines below reverse.
    init();
    _callback_func = std::move(finished);
    _act = act;
    object().set_active(true);
    set_enabled(true);
    place_panels(gap);
}

// The gap is a fraction of HEIGHT: 0 is closed, and .5 puts one panel 3 units up and the other 3
// units down.
void Qd_Wall::place_panels(float gap) {
    go_up->set_local_position(axis::up * (HEIGHT * gap));
    go_down->set_local_position(axis::down * (HEIGHT * gap));
}

void Qd_Wall::on_update() {
    switch (_act) {
        case ACT::NONE: break;
        case ACT::READY_OPENING:
            // Time spent loading counts too: if the tip appeared 1.2 seconds ago, the panels stay
            // shut for another 1.8.
            if (tip_showing_time() <= MIN_TIP_SHOWING_TIME) break;
            _act = ACT::OPENING;
            play_sound(SoundFx::KIND::Wall_open);
            _ticker.setInfoAndStart(OPENING_TIME, true);
            break;
        case ACT::OPENING:
            if (_ticker.runTick(Time::delta())) _act = ACT::OPENED;
            place_panels(_ticker.sin_f);
            break;
        case ACT::CLOSING:
            if (_ticker.runTick(Time::delta())) _act = ACT::CLOSED;
            place_panels(1.f - _ticker.sin_f);
            break;
        case ACT::OPENED:
            _act = ACT::NONE;
            object().set_active(false);
            [[fallthrough]];
        case ACT::CLOSED:
            // Disabled before the callback runs, so that a callback which starts the curtain again
            // is not undone here.
            set_enabled(false);
            _callback_func.take()();
            break;
    }
}

}  // namespace vorn
