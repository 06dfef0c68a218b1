/*
 * Carries out what the player's weapon reports: a shot, the start of a reload and its end. A shot
 * takes ammunition, settles hit or miss, picks a direction and launches the projectiles, then
 * plays sound and camera shake. When a reload finds no ammunition left, a routine changes to other
 * ammunition or another weapon after a short wait. The display is updated mostly through Refresh
 * flags, and a weapon and its ammunition must be equipped before a shot is handled.
 */
#include "game/ai/ai_manager.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/array_util.h"
#include "game/screens/hud/qop_stage_r.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {
namespace {

using Effect = SoundDef::EFFECT_INDEX;

// Leaves the alert about missing ammunition on its own for a moment before the change and its
// notice.
constexpr float auto_change_delay = 1.2f;  // seconds

/// How a family's shot feels.
struct Feedback {
    float shake_strength;
    float shake_seconds;
    int shake_count;
    // Gives way to the miss sound when a shot misses, except for the flamethrower.
    Effect fire_sound;
    SoundFx::KIND reload_sound;
};

// By family.
constexpr Feedback feedbacks[] = {
    {0.03f, 0.1f, 2, Effect::shoot_1, SoundFx::KIND::revolver_reload},
    {0.03f, 0.1f, 2, Effect::shoot_1, SoundFx::KIND::handgun_reload},
    {0.03f, 0.1f, 2, Effect::shoot_1, SoundFx::KIND::ar_reload},
    {0.06f, 0.15f, 5, Effect::shoot_shotgun_pump, SoundFx::KIND::shotgun_reload_long},
    {0.04f, 0.1f, 2, Effect::shoot_3, SoundFx::KIND::mg_reload},
    {0.06f, 0.15f, 1, Effect::shoot_rocket, SoundFx::KIND::rocket_reload},
    {0.03f, 0.1f, 5, Effect::shoot_flame, SoundFx::KIND::fw_reload},
};

// The family number is the row in the table, so the rows must keep the order of WK_KIND: family 3
// gets the fourth row, with 5 shakes of strength 0.06. A family outside the table gives an empty
// result, and callers then leave out the sound and the shake.
std::optional<Feedback> feedback_of(const VornWeapon& weapon) {
    const int family = to_int(weapon.wk_kind);
    return has_index(feedbacks, family) ? std::optional(feedbacks[family]) : std::nullopt;
}

/// Empty while another page is up.
Ref<Qop_StageView> current_stage_view() { return VornUI::Instance()->cur_page().as<Qop_StageView>(); }

// The result tells whether the line was accepted, which showTextNoBullet relies on.
bool show_line(std::string_view sprite_name, float sprite_scale, std::string_view text) {
    return VornUI::Instance()->pop_manager->ShowNoticeLineNoBG(sprite_name, sprite_scale, text);
}

bool show_alert(std::string_view text) { return show_line(QvDef::red_alert, 0.006f, text); }

}  // namespace

// Defined here so that the header gets by with a forward declaration; a shared_ptr member allows
// that.
struct DontDestroyRes::KeptTarget : AiManager::SearchFront {};

// ---- Shooting ----

void DontDestroyRes::callbackPlayerShotNow(Vec3 world_shot_point, Vec3 world_forward) {
    decreaseOneBullet();
    const bool is_miss = Skill_AIM->IsMissPerOneShot();
    const float range = _equipped_weapon_info->weapon_shot_info->distance();
    // Flattened before it is normalized, so the result has length 1; the other way round, a tilted
    // aim would give a shorter vector.
    Vec3 forward = normalized(flattened(world_forward));
    // A miss keeps the direction of the stick or gun, since turning it to a target would
    // contradict the result already drawn.
    if (!is_miss && player_inst->auto_target) {
        forward = checkAutoTargetAsUserIntended(world_shot_point, forward, range).value_or(forward);
    }

    const auto fan = _equipped_bullet_info->detail;
    if (!fan) {
        // A single projectile flies as far as the weapon reaches, while those of a fan fly as far
        // as the fan's own radius. A missed single shot is still launched.
        launch_projectile(world_shot_point, forward, range, is_miss);
    } else if (!is_miss) {
        // With num_in_one_bullet at 3, indexes 0, 1 and 2 each get their own angle, and the three
        // together cost one unit of ammunition. A miss launches none of them, though the unit is
        // spent.
        for (int index = 0; index < fan->num_in_one_bullet; ++index) {
            launch_projectile(world_shot_point, fan->GetForwardByAngle(forward, index), fan->radius, false);
        }
    }
    playFireSound_N_CameraMoving(is_miss);
    QopStageR::Refresh_Magazine = true;
}

void DontDestroyRes::decreaseOneBullet() {
    if (_equipped_bullet_info->infinite) return;
    _equipped_bullet_info->decrease_n_save_Quantity(1);
    QopStageR::Refresh_Bullet = true;
}

std::optional<Vec3> DontDestroyRes::checkAutoTargetAsUserIntended(Vec3 start_pos, Vec3 dir_normal, float range) {
    const auto ai_manager = AiManager::Instance();
    // The kept target comes first, so aim does not jump between targets from shot to shot.
    if (_last_auto && ai_manager->IsMyFront(*_last_auto, start_pos, dir_normal, range)) return _last_auto->result_dir;

    // The player has turned away from the last target, so it is not picked again.
    const Ref<GunCh> skipped = _last_auto ? _last_auto->target.as<GunCh>() : nullptr;
    // Cleared before the search, so a search that finds nothing leaves no target behind. The next
    // shot then skips nobody, and the target passed over this time can be found again.
    _last_auto = nullptr;
    const auto found = ai_manager->searchMyFrontGunCh(player_inst->hostile(), start_pos, dir_normal, range, skipped);
    if (!found.target) return std::nullopt;
    _last_auto = std::make_shared<KeptTarget>(KeptTarget{found});
    return found.result_dir;
}

void DontDestroyRes::launch_projectile(Vec3 position, Vec3 forward, float distance, bool is_miss) {
    const Weapon& weapon = *_equipped_weapon_info->weapon_shot_info;
    const auto bullet = WeaponManager::Instance()->createAndInsertBullet(_equipped_bullet_info->bullet_def);
    bullet->object().set_position(position);
    bullet->object().set_forward(forward);
    bullet->setTargetType(player_inst, nullptr);
    bullet->init(distance, weapon.shot_v(), weapon.shot_v(), weapon.shot_a(), weapon.shot_a());
    // The projectile of a miss is seen to fly but is not checked for hits.
    if (is_miss) bullet->SetNoCheckCrash();
    WeaponManager::Instance()->insertToBulletInstGo(bullet);
}

void DontDestroyRes::playFireSound_N_CameraMoving(bool is_miss) {
    const auto feedback = feedback_of(*_equipped_weapon_info);
    if (!feedback) return;
    VornRunner::Instance()->shotCamVib(feedback->shake_strength, feedback->shake_seconds, feedback->shake_count);
    // A flamethrower miss keeps its normal sound and shows no text.
    const bool shows_miss = is_miss && _equipped_weapon_info->wk_kind != VornWeapon::WK_KIND::WK_FLAMETHROWER;
    play_sound(shows_miss ? Effect::shoot_miss_0 : feedback->fire_sound);
    if (shows_miss) showMissEff();
}

void DontDestroyRes::showMissEff() {
    if (const auto view = current_stage_view()) {
        view->ShowMissEffect(player_inst->object().position() + axis::up, "Miss", true);
    }
}

// ---- Reloading ----

bool DontDestroyRes::TryToReloadNow() {
    if (!_equipped_weapon_info) {
        show_alert(QvDef::NO_WEAPON);
        return true;
    }
    Weapon& weapon = *_equipped_weapon_info->weapon_shot_info;
    if (weapon.is_bullet_full()) {
        // The callback takes over completely: when it is set, no notice appears.
        if (bullet_is_full_func) {
            bullet_is_full_func();
        } else {
            show_line(QvDef::warning_icon, 0.01f, QvDef::FULL_BULLET);
        }
        return true;
    }
    if (!weapon.is_enable_reload()) return false;
    weapon.setReloadNow();
    return true;
}

void DontDestroyRes::callbackPlayerReloadSound_n_Visual(float reloading_time) {
    // Ends before any reload display or sound; the way out is the automatic change that
    // showTextNoBullet starts.
    if (DoYouHaveNoCurrentBullet()) return showTextNoBullet();
    showReloadTime(reloading_time);
    // Stops a flame sound that may still be playing, so it does not run on into the reload. This
    // is done for all families.
    SoundManager::instance()->StopEffect(Effect::shoot_flame);
    if (const auto feedback = feedback_of(*_equipped_weapon_info)) {
        SoundManager::instance()->PlayEffectWithPitch(feedback->reload_sound, reloading_time);
    }
}

void DontDestroyRes::showReloadTime(float reload_time) {
    play_sound(SoundFx::KIND::Reload);
    if (const auto view = current_stage_view()) {
        view->ui_stage_right->ShowReloadTime(reload_time);
        view->ui_stage_right->ShowMagazine(false);
    }
}

void DontDestroyRes::callbackPlayerReloadFinished() { QopStageR::Refresh_Magazine = true; }

// ---- Running out ----

void DontDestroyRes::showTextNoBullet() {
    // The line is refused while it still shows, so a held stick starts only one change.
    if (!show_alert(QvDef::NO_BULLET)) return;
    play_sound(SoundFx::KIND::No_bullet);
    start_routine(autoChangeBulletOrWeapon());
}

Routine DontDestroyRes::autoChangeBulletOrWeapon() {
    co_await wait_seconds(auto_change_delay);
    // Looked up after the wait, so ammunition gained or changed in the meantime counts. Other
    // ammunition for the same weapon is preferred to a change of weapon.
    if (const auto bullet = replacement_bullet()) {
        equip_bullet(bullet);
        // Follows equip_bullet, so that the reload is made with the new ammunition.
        _equipped_weapon_info->weapon_shot_info->setReloadNow();
        show_line(bullet->thumb_sprite_name(), 0.01f, compose(QvDef::CH_BULLET, bullet->item_name()));
    } else if (!_equipped_weapon_info->DoYouHaveBullets()) {
        const auto weapon = searchHaveBulletWeapon_fromMyInven();
        if (!Change_N_Save_CurrentWeaponItem(weapon, true)) co_return;
        show_line(weapon->thumb_sprite_name(), 0.003f, compose(QvDef::CH_WEAPON, weapon->item_name()));
    }
}

void DontDestroyRes::Check_N_ChangeBullet() {
    // Works at once, with no wait, notice or change of weapon.
    if (const auto bullet = replacement_bullet()) equip_bullet(bullet);
}

Ref<VornBullet> DontDestroyRes::replacement_bullet() const {
    // Empty while the equipped ammunition has stock, so callers need not check that themselves. It
    // is also empty when the weapon has no other to offer.
    return DoYouHaveNoCurrentBullet() ? _equipped_weapon_info->Search_HaveOtherBullets(_equipped_bullet_info) : nullptr;
}

}  // namespace vorn
