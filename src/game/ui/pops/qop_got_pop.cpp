/*
 * Presents an icon with its title, either at once or after a dropped box has been opened, and can
 * swap the icon for a level-up effect before it closes. The set-up calls only leave flags and
 * objects behind, which the next opening and its taps read, so they come after resetAll. While
 * _show_silver_box is set the base state machine stands still, and the box's callback starts it
 * through reveal_contents.
 */
#include "game/ui/pops/qop_got_pop.h"

#include "engine/render/renderer.h"
#include "game/effects/rings/circle.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/pops/box2d_drop.h"
#include "game/ui/widgets/icon.h"

namespace vorn {

REGISTER_COMPONENT(Qop_GotPop)

void Qop_GotPop::resetAll() {
    MessagePop::resetAll();
    set_shown(circle_eff, false);
    set_shown(_silver_box_inst, false);
    set_shown(levelup_eff, false);
    _show_silver_box = show_level_up_eff = false;
    _sound_fx = SoundFx::KIND::None;
}

void Qop_GotPop::createIcon(std::string_view sprite_name, float sprite_scale) {
    show_icon(_cur_np_icon, sprite_name, sprite_scale, pivot_icon, EnvInfo::Instance()->GetLayer(EnvInfo::POP));
    set_shown(pivot_icon, true);
    if (circle_eff) circle_eff->PlayStart();
}

void Qop_GotPop::createSilverBox() {
    // Without a template the flag stays false, and the opening goes straight to the contents.
    _show_silver_box = bool(box_template);
    if (!_show_silver_box) return;
    if (!_silver_box_inst) _silver_box_inst = copy_under(box_template, object());
    set_shown(_silver_box_inst, false);
    set_shown(pivot_enlarge, false);
}

void Qop_GotPop::showLevelUpEff(int level) {
    set_text(tm_level, std::to_string(level + 1));
    show_level_up_eff = true;
}

float Qop_GotPop::title_left_edge() const { return title_text->bounds().min().x; }

void Qop_GotPop::begin_opening() {
    if (!_show_silver_box) return reveal_contents();
    // The last closing shrank the whole pop, and the box is its child, so it would drop unseen
    // without this.
    object().set_local_scale(1.f);
    _silver_box_inst->setDrop({this, [this] {
                                   reveal_contents();
                                   play_sound(_sound_fx);
                               }});
    set_shown(_silver_box_inst, true);
}

void Qop_GotPop::reveal_contents() {
    _show_silver_box = false;
    set_shown(pivot_enlarge, true);
    readyEnlarge(pivot_enlarge);
}

void Qop_GotPop::run() {
    // After an earlier use _main_act is still HIDDEN_NOW, so the base would finish the pop while
    // the box waits.
    if (!_show_silver_box) Qop_Pop::run();
}

void Qop_GotPop::run_input() {
    if (!WInput::is_tapped()) return;
    // The exchange clears the flag, so the first tap swaps icon for level-up and the second
    // closes.
    if (!std::exchange(show_level_up_eff, false)) return closeNow();
    set_shown(pivot_icon, false);
    set_shown(levelup_eff, true);
    play_sound(SoundFx::KIND::LevelUp_success);
}

}  // namespace vorn
