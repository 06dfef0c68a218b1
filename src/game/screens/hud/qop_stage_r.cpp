/*
 * Redraws the weapon corner piecemeal: `refresh` moves both reload timers on at each call, but
 * rewrites the cards and the magazine only where one of three flags is up. `init` raises all
 * three, so the first `refresh` after it draws everything. The flags are static, so other code can
 * ask for a redraw without holding the panel, and a request made before `refresh` runs waits for
 * it.
 */
#include "game/screens/hud/qop_stage_r.h"

#include "engine/render/camera.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/combat/progression/vorn_skills.h"
#include "game/combat/weapons/weapon.h"
#include "game/effects/looks/change_shader.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/hud/bullet_cards.h"
#include "game/screens/hud/weapon_cards.h"
#include "game/ui/bars/prog_bar.h"
#include "game/ui/bars/timer_bar.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

REGISTER_COMPONENT(QopStageR)

void QopStageR::init(Ref<Camera> camera) {
    Refresh_Weapon = Refresh_Bullet = Refresh_Magazine = true;
    hide_reload_bars();
    // The skill's text is fetched whenever the function is called, not once here, so it can follow
    // the skill as it changes.
    reload_bar->total_time_text_func = {this, [] { return DontDestroyRes::Skill_RELOAD->GetUserSeeFinalString(); }};
    equipped_card->initCard();
    change_weapon_card->initCard(camera);
    reload_button->init(camera);
    object().set_active(false);
    autoDefaultBtnScale();
}

void QopStageR::autoDefaultBtnScale() { scale_to_screen(object(), STANDARD_button_scale); }

void QopStageR::openNow() { slide_in(.75f, 2); }

void QopStageR::resetAll() {
    set_shown(change_weapon_card, true);
    change_weapon_card->ResetFingerUID();
    reload_button->ResetFingerUID();
    equipped_card->select_bullet_ui->ResetFingerUID_all();
}

void QopStageR::ShowMagazine(bool shown) { set_shown(magazin_prgbar, shown); }

void QopStageR::ShowReloadTime(float seconds) {
    reload_bar->SetTimer(seconds);
    reload_bar2->SetTimer(seconds);
}

void QopStageR::hide_reload_bars() {
    reload_bar->Hide();
    reload_bar2->Hide();
}

void QopStageR::refresh(Ref<VornWeapon> weapon) {
    reload_bar->RunTimer();
    reload_bar2->RunTimer();
    if (std::exchange(Refresh_Weapon, false)) {
        equipped_card->refreshWeaponNow(weapon);
        change_weapon_card->refreshNow(weapon);
        hide_reload_bars();
    }
    if (std::exchange(Refresh_Bullet, false)) equipped_card->refreshBulletNow();
    if (std::exchange(Refresh_Magazine, false)) {
        // The flag is already down at this point, so a weapon without shot info logs one error for
        // each time the flag is raised, not one a frame, and the bar keeps its former numbers.
        const Ref<Weapon> gun = weapon->weapon_shot_info;
        if (!gun) return Log::error("[CHECK THIS] {} has no weapon_shot_info", weapon->object().name());
        ShowMagazine(true);
        magazin_prgbar->max_num = gun->fire_count_per_round();
        magazin_prgbar->SetNum(gun->remain_count());
    }
}

}  // namespace vorn
