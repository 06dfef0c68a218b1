/*
 * Moves the game on, one frame at a time. Frames run through step, which loads the first scene if
 * that is still due, alters the show before the frame, notes the play after it, and last turns a
 * logged fault into a Failure. Timed runs, taps and scene loads are built on it.
 */
#include "playtest/driver.h"

#include "bench/timing.h"

#include "engine/input/input.h"
#include "engine/loop.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/ui/root/qd_wall.h"
#include "game/ui/root/vorn_ui.h"
#include "playtest/game_state.h"

namespace playtest {

void Driver::boot() {
    // The name is copied because load_scene clears first_scene_ before it uses its argument.
    if (!first_scene_.empty()) load_scene(std::string(first_scene_));
}

void Driver::load_scene(const std::string& name) {
    // Cleared before the step below, whose boot would otherwise load the first scene over this
    // one.
    first_scene_.clear();
    Scene::load(name);
    step();
}

void Driver::step() {
    boot();
    if (alters_show) alter_show();
    step_frame(frame_seconds);
    if (notes_play) note_play_frame();
    if (!Log::faults().empty()) throw Failure("fault: " + Log::faults().front());
}

bool Driver::run(double seconds, const std::function<bool()>& done, const std::function<void()>& act) {
    boot();
    // `done` is asked before each frame and once after the last. Half a second at 1/60 gives 30
    // frames; zero seconds gives none, so `done` is asked just once.
    for (int frames = round_to_int(seconds / frame_seconds); !(done && done()); --frames) {
        if (frames <= 0) return false;
        const double began = bench::now_ms(), main_began = bench::processor_ms(CLOCK_THREAD_CPUTIME_ID);
        if (act) act();
        step();
        last_frame_ = {bench::now_ms() - began, bench::processor_ms(CLOCK_THREAD_CPUTIME_ID) - main_began};
    }
    return true;
}

void Driver::alter_show() {
    // Each scene has a curtain of its own, which draws its first tip when it first closes; a second curtain with the
    // same tips draws one more. Leaving the tips out would open the curtain before they could be read.
    const Ref<VornUI> ui = VornUI::Instance();
    const Ref<Qd_Wall> curtain = ui ? ui->qd_wall : nullptr;
    if (curtain && curtain->wall_tip_info && curtain != shown_curtain_) {
        shown_curtain_ = curtain;
        const Ref<Object> twin = Object::create("second curtain");
        twin->add<WallTipInfo>()->arr_tip_tag = curtain->wall_tip_info->arr_tip_tag;
        twin->get<WallTipInfo>()->GetTipTag();
        destroy(twin);
    }
    const Ref<GunEffectManager> effects = GunEffectManager::Instance();
    // Each manager is altered once, when it is first seen.
    if (effects && effects != altered_effects_) {
        altered_effects_ = effects;
        for (GunEffectManager::EffectData& pool : effects->effect_data) pool.inst_max = 0;
        effects->impact_template.clear();
        effects->explosion_template.clear();
        effects->blood_impact_template = {};
    }
}

void Driver::tap(Vec2 pixel) {
    Input::finger_down(0, pixel);
    Input::finger_up(0);
    step();
    step();
}

Window& Driver::window(Window::Mode mode) {
    if (!window_) window_ = std::make_unique<Window>("Vorn", mode);
    return *window_;
}

}  // namespace playtest
