// The player's weapon: taking it up, aiming and firing.
#include "engine/render/renderer.h"
#include "game/characters/player/auto_aim.h"
#include "game/characters/player/player_kesp_ch.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/combat/weapons/weapon.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

// Returns before it assigns any field when the shell cannot be attached, so the shot info, aim
// line and fire mode kept here are still those of the previous weapon.
bool PlayerKespChAI::ChangeWeaponItem(Ref<VornWeapon> weapon_item) {
    if (!player_kespch->CreateAndAttachWeaponToHand(true, weapon_item->weapon_shell())) return false;
    _cur_weapon = weapon_item->weapon_shot_info;
    // Both hooks are in place before init and reset run, so a reload begun inside either call
    // would already be reported.
    _cur_weapon->callback_reload_now = {this, &PlayerKespChAI::callbackReloadWeapon};
    _cur_weapon->callback_reload_finished = {this, &PlayerKespChAI::callbackReloadFinished};
    _cur_weapon->init();
    _cur_weapon->reset();
    auto_target = weapon_item->is_auto_target();
    // The result is ignored on purpose of the flow: a weapon without a line template is accepted
    // too, and the previous weapon's line is dropped either way.
    create_aim_line(weapon_item->aim_line_template);
    _fire_only_poped = weapon_item->wk_kind == VornWeapon::WK_KIND::WK_ROCKET;
    return true;
}

void PlayerKespChAI::aim_and_fire(bool is_auto_aim, bool is_upbody_to_target) {
    if (!right_pad) return;  // the die-finish hook may have left the stage
    using Pad = VornNewPad::ST;
    const Pad pad = right_pad->act_state();
    if (right_pad->is_valid_min()) {
        showManualAimLine();
        auto_aim_->resetAutoShoot();
        // An ordinary weapon asks to fire on every call while the body faces the target, and the
        // readiness check in fireNow paces the shots. A rocket fires only on a call that sees POP
        // while the stick still passes is_valid_min.
        if (is_upbody_to_target && (!_fire_only_poped || pad == Pad::POP)) fireNow(0);
        return;
    }
    hideManualAimLine();
    if (!is_auto_aim || _fire_only_poped) return;
    // Reached only when the stick fails is_valid_min: a pad that is still held leaves the shooting
    // to auto aim, and any other state resets it.
    if (pad == Pad::PUSH || pad == Pad::DRAG) {
        auto_aim_->processAutoShoot(is_upbody_to_target);
    } else {
        auto_aim_->resetAutoShoot();
    }
}

bool PlayerKespChAI::fireNow(int /*fire_idx*/) {
    // Readiness is tested before ammunition, so the no-bullet text does not appear on calls made
    // while the weapon is not ready.
    if (!_cur_weapon || !_cur_weapon->is_ready_shot_now()) return false;
    if (!_cur_weapon->is_melee() && callback_Is_No_bullet()) {
        callback_showTextNoBullet();
        return false;
    }
    _cur_weapon->shotNow();
    player_kespch->shotNow();
    return true;
}

void PlayerKespChAI::callbackshotNow(KespArms::ANI_KIND /*kind*/, Vec3 world_shot_point, Vec3 world_forward) {
    callback_shot_now_func(world_shot_point, world_forward);
}

void PlayerKespChAI::callbackReloadWeapon(Ref<Weapon> /*weapon*/, float reloading_time) {
    player_kespch->reloadMagzine(reloading_time);
    callback_reload_sound_and_visual(reloading_time);
}

void PlayerKespChAI::create_aim_wide_manual() {
    if (_inst_aim_wide_manual || !aim_wide_manual_template) return;
    _inst_aim_wide_manual = copy_under(aim_wide_manual_template, gun_body);
    _render_aim_wide_manual = _inst_aim_wide_manual->get_in_children<Renderer>();
    hideManualAimLine();
}

void PlayerKespChAI::destroy_aim_wide_manual() { discard(_inst_aim_wide_manual); }

void PlayerKespChAI::showManualAimLine() {
    // A weapon's own aim line takes precedence, so the wide one stays hidden while that line
    // exists.
    if (_render_aim_wide_manual && !_inst_aim_line) _render_aim_wide_manual->set_enabled(true);
}

void PlayerKespChAI::hideManualAimLine() {
    if (_render_aim_wide_manual) _render_aim_wide_manual->set_enabled(false);
}

bool PlayerKespChAI::create_aim_line(Ref<Object> line_template) {
    destory_aim_line();
    if (line_template) _inst_aim_line = copy_under(line_template, gun_body);
    return static_cast<bool>(_inst_aim_line);
}

void PlayerKespChAI::destory_aim_line() { discard(_inst_aim_line); }

}  // namespace vorn
