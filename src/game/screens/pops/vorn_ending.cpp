/*
 * Tells the ending line by line and finishes with an OK button. Opening shows the first line, each
 * tap adds the next, and a tap after the last one reveals the button. Pressing it records its look
 * in the result and closes the pop.
 */
#include "game/screens/pops/vorn_ending.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/ui/pops/qop_pop.h"
#include "game/ui/pops/qop_select_pop.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/text/localized_string_script.h"
#include "game/ui/widgets/ui_image_selector.h"

namespace vorn {

REGISTER_COMPONENT(VornEnding)

void VornEnding::init(Ref<Camera> camera) {
    Super::init(camera);
    ok_btn->init(camera);
}

void VornEnding::begin_opening() {
    _ret.ok_kind = OK_KIND::None;
    add_line(_cur);
    set_shown(ok_btn, false);
    Super::begin_opening();
}

void VornEnding::on_opened() { play_sound(SoundFx::KIND::Get_New_buff); }

void VornEnding::run_input() {
    // The button is tested before the general tap, so that pressing OK does not also count as a
    // tap for the next line.
    if (ok_btn->isPoped()) {
        _ret.ok_kind = ok_look();
        play_sound(SoundFx::KIND::Ok_click);
        closeNow();
    } else if (WInput::is_tapped()) {
        play_sound(SoundFx::KIND::button_click);
        if (++_cur < ending_tag.size()) {
            add_line(_cur);
        } else {
            show_ok_button();
        }
    }
}

void VornEnding::resetAll() {
    Super::resetAll();
    discard_all(_item_list);
}

void VornEnding::callFinishAndReset(const Qop_Pop_Result* answer) {
    discard_all(_item_list);
    Super::callFinishAndReset(answer);
}

void VornEnding::add_line(std::size_t index) {
    // The default start and gap put the first three lines at 1.25, .75 and .25.
    const float y = _start_y - _gap_y * static_cast<float>(_item_list.size());
    const Ref<VornSelectPrefabs> line = make_part(select_item_templates, object(), {0.f, y, -.1f});
    line->setData(static_cast<int>(index), localized(ending_tag.at(index)), _cam);
    _item_list.push_back(line);
}

void VornEnding::show_ok_button() {
    ok_title->text = is_quarn_mode ? localized("Q_QUARN") : "";
    ok_selector->Show(to_int(ok_look()));
    set_shown(ok_btn, true);
}

}  // namespace vorn
