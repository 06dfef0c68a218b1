/*
 * Lets a boss go round a list of weapons. Each change arms it and hooks the new weapon's reload to
 * ChangeNext, so the end of a reload brings the next weapon. An entry with an aim time first puts
 * the boss in ZI_ACT::AIMING, an exclusive act that runs a timer and then fires.
 */
#include "game/characters/enemies/enemy_skeleton_dealer.h"

#include "game/ai/loot/stage_level_info.h"
#include "game/combat/weapons/weapon.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/ui/numbers/img_num_bars.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(ChangeWeaponInfo)
REGISTER_COMPONENT(EnemySkeletonDealer)

void ChangeWeaponInfo::Info::init() {
    weapon_info.WEAPON_DEF->init();
    aim_text = aim_text_tag.empty() ? "" : localized(aim_text_tag);
}

void ChangeWeaponInfo::init(callbackChangeWeapon on_change) {
    for (Info& entry : infoes) entry.init();
    _change_weapon_func = std::move(on_change);
    _cur_idx = 0;
    change_weapon_now();
}

void ChangeWeaponInfo::change_weapon_now() { _change_weapon_func(infoes.at(_cur_idx)); }

void ChangeWeaponInfo::ChangeNext() {
    // With three weapons the index goes 0, 1, 2, 0.
    if (++_cur_idx >= infoes.size()) _cur_idx = 0;
    change_weapon_now();
}

void EnemySkeletonDealer::setSpec() {
    EnemySkeletonBoss::setSpec();
    if (weapon_info) weapon_info->init({this, &EnemySkeletonDealer::callback_ChangeWeapon});
    hide_aim_bar();
}

void EnemySkeletonDealer::callback_ChangeWeapon(ChangeWeaponInfo::Info& info) {
    arm_with(info.weapon_info);
    stats->force_attack_power = stage_level_info->GetAttack() * info.attack_f;
    // Hooked after arm_with, so that it lands on the weapon just taken. The attack power above
    // starts from the level's attack each time, so factors of earlier weapons don't pile up.
    if (_cur_weapon) _cur_weapon->callback_reload_finished = {weapon_info, &ChangeWeaponInfo::ChangeNext};
    if (info.aim_time > 0.f) setAim(info.aim_time, info.aim_text);
}

void EnemySkeletonDealer::setAim(float aim_time, const std::string& aim_text) {
    // If idle is refused the new weapon stays, but without warning or aim.
    if (!setToIdle(false)) return;
    _zi_act = ZI_ACT::AIMING;
    play_sound(SoundFx::KIND::Boss_focus);
    _ticker.setInfoAndStart(aim_time);
    if (!aim_text.empty()) VornUI::Instance()->pop_manager->ShowNoticeLineNoBG("red_alert", .006f, aim_text);
    if (aim_bar) {
        aim_bar->setProgress(0.f);
        aim_bar->object().set_active(true);
    }
}

bool EnemySkeletonDealer::run_exclusive_act(float tick) {
    if (_zi_act != ZI_ACT::AIMING) return EnemySkeletonBoss::run_exclusive_act(tick);
    runAiming(tick);
    return true;
}

void EnemySkeletonDealer::runAiming(float tick) {
    // An attack would replace the fall, and it would fight on where nothing can hit it.
    if (is_die()) {
        hide_aim_bar();
        return;
    }
    // Repeated each frame, so the aim follows a moving target until the shot.
    rotateBodyToTargetRightNow(target_position());
    if (_ticker.runTick(tick)) {
        hide_aim_bar();
        // Leaves the aim before firing: even if fireNow finds the weapon not ready and returns
        // false, the next frame takes the usual path.
        _zi_act = ZI_ACT::ATTACK;
        fireNow(0);
    } else if (aim_bar) {
        aim_bar->setProgress(_ticker.f);
    }
}

void EnemySkeletonDealer::hide_aim_bar() {
    if (aim_bar) aim_bar->Hide();
}

}  // namespace vorn
