/*
 * Wraps the singletons that screens use, so that callers need not know which of them holds the
 * hub, the pops, the pages or the cameras. The getters fetch the instance at each call and keep
 * nothing between calls. Page changes go through `VornUI`, while positions are carried from one
 * camera's view to another's by way of `role_camera`.
 */
#include "game/screens/common/screen_context.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/flow/vorn_top.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/etc_util.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/root/vorn_view.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

Ref<DontDestroyRes> hub() { return DontDestroyRes::Instance(); }

Ref<Qop_PopManager> pop_manager() { return VornUI::Instance()->pop_manager; }

void change_page(VornView::TYPE page) { VornUI::Instance()->changeCurPage(page); }

void open_toolbox(VornView::TYPE page, int sub_page) {
    play_sound(SoundFx::KIND::Toolbox_open);
    VornUI::Instance()->changeCurPage(page, sub_page);
}

// The page is closed first, while its scene's controller has not yet changed state; no callback
// waits for the closing.
void leave_page_for(VornTop::State state) {
    VornUI::Instance()->closeCurPage(nullptr);
    VornTop::Instance()->ChangeState(state);
}

Ref<Camera> role_camera(int role) { return EnvInfo::Instance()->GetCamera(role); }

int role_layer(int role) { return EnvInfo::Instance()->GetLayer(role); }

Vec3 ui_to_pop(Vec3 position) {
    return EtcUtil::ConvertWorldPointByCamera(position, role_camera(EnvInfo::UI), role_camera(EnvInfo::POP));
}

Vec3 world_to_ui(Vec3 position, float z) {
    const Vec3 projected = EtcUtil::ConvertWorldPointByCamera(position, Camera::main(), role_camera(EnvInfo::UI));
    // Only x and y come from the projection; the caller's `z` replaces the depth, so that it can
    // choose what the result lies in front of.
    return {projected.x, projected.y, z};
}

void scale_to_screen(Ref<Object> panel, float standard_scale) {
    // Replaces the panel's local scale instead of multiplying it, so repeated calls do not add up;
    // a size of its own must come in as `standard_scale`.
    panel->set_local_scale(EtcUtil::getNewScale_UI(QvDef::STANDARD_Ratio_w, QvDef::STANDARD_Ratio_h, standard_scale));
}

bool is_korean() { return LocalizedStringScript::Instance()->cur_language() == Device::Language::korean; }

}  // namespace vorn
