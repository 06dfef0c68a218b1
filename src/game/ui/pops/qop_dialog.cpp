/*
 * Asks a yes-or-no question and reports the answer through _ret, which result hands out. Each
 * opening starts from no; a button or the back key calls answer, which stores the choice, plays
 * its sound and closes.
 */
#include "game/ui/pops/qop_dialog.h"

#include "game/foundation/defs/qv_def.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/widgets/ui_image_selector.h"
#include "game/ui/widgets/w_anchor.h"

namespace vorn {

REGISTER_COMPONENT(Qop_Dialog)

void Qop_Dialog::init(Ref<Camera> camera) {
    Qop_Pop::init(camera);
    ok_btn->init(camera);
    cancel_btn->init(camera);
    if (anchor) anchor->setAnchorCoord();
    if (!pivot_scaling) return;
    pivot_scaling->set_local_scale(EtcUtil::getNewScale_UI(QvDef::STANDARD_Ratio_w, QvDef::STANDARD_Ratio_h, 1.f));
}

void Qop_Dialog::setTitle(std::string_view title) {
    MessagePop::setTitle(title);
    // Drops the icon that an earlier title with a sprite may have left.
    discard(_cur_np_icon);
}

// The value is the selector's index, from 0 for Video to 3 for Download, so OK_KIND must keep the
// selector's order.
void Qop_Dialog::show_ok(OK_KIND look) { ok_selector->Show(to_int(look)); }

void Qop_Dialog::begin_opening() {
    _ret.is_ok = false;
    readyEnlarge();
}

void Qop_Dialog::run_input() {
    // OK is asked first, so it wins if both buttons were pressed.
    if (ok_btn->isPoped()) {
        answer(true);
    } else if (cancel_btn->isPoped()) {
        answer(false);
    }
}

void Qop_Dialog::answer(bool is_ok) {
    // Stored before closeNow, so the result is ready when the pop closes.
    _ret.is_ok = is_ok;
    play_sound(is_ok ? SoundFx::KIND::Ok_click : SoundFx::KIND::Toolbox_close);
    closeNow();
}

}  // namespace vorn
