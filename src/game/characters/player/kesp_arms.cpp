/*
 * Switches between the arm rigs, drives the current rig's animator and runs its muzzle effects.
 * The rigs share one set of attach points, so taking up a rig means hiding the old one and
 * pointing the attach points at the new one's bones. Links must therefore exist before
 * setCurArmAni, and most actions need a current rig. A shot goes from KespArms to the rig, which
 * starts its flash and then reports the shot through the hook that setCallback gave it.
 */
#include "game/characters/player/kesp_arms.h"

#include "engine/animation/animator.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/characters/animation/ovix_ani_ctrl.h"

namespace vorn {

REGISTER_COMPONENT(KespArms)
REGISTER_COMPONENT(KespArmParts)

namespace {

constexpr float FLASH_TIME = .02f;  // seconds

// Tells whether a pivot exists and has an attach point, which is what a weapon needs to hang on.
bool is_linked(Ref<KespParts> pivot) { return pivot && pivot->connect_link; }

}  // namespace

void KespArms::init() {
    for (const Ref<KespArmParts> rig : arms) rig->init();
}

void KespArms::initLink(std::span<const Ref<KespParts>> attach_points) {
    for (const Ref<KespArmParts> rig : arms) rig->initLink(attach_points);
}

void KespArms::setCallback(const ShotHook& hook) {
    for (const Ref<KespArmParts> rig : arms) rig->callback_shot_func = hook;
}

bool KespArms::setCurArmAni(ANI_KIND kind) {
    // UNKNOWN (-1) and MAX are refused and the current rig stays; the rest index `arms` directly,
    // so the list needs an entry for each kind.
    if (kind < ANI_KIND::PISTOL || kind >= ANI_KIND::MAX) return false;
    if (_cur_arm) _cur_arm->hide();
    _cur_ani_kind = kind;
    _cur_arm = arms.at(to_int(kind));
    for (const Ref<KespParts> pivot : _cur_arm->parts) {
        // The link runs both ways. Each rig's pivots know their attach points from initLink, but a
        // point can follow just one pivot, so it is turned to this rig's here; without this the
        // points would go on copying the hidden rig.
        if (pivot->connect_link) pivot->connect_link->connect_link = pivot;
    }
    _cur_arm->object().set_active(true);
    return true;
}

void KespArms::MoveCurArmComponentsPivotToConnectLink() { _cur_arm->MoveComponentsPivotToConnectLink(); }

Ref<KespParts> KespArms::searchPartsPivot(KespParts::KIND kind) const {
    return _cur_arm ? _cur_arm->searchPartsPivot(kind) : nullptr;
}

Ref<KespParts> KespArms::weapon_pivot_right() const { return _cur_arm ? _cur_arm->weapon_pivot_right() : nullptr; }
Ref<KespParts> KespArms::weapon_pivot_left() const { return _cur_arm ? _cur_arm->weapon_pivot_left() : nullptr; }
bool KespArms::is_available_weapon_right() const { return is_linked(weapon_pivot_right()); }
bool KespArms::is_available_weapon_left() const { return is_linked(weapon_pivot_left()); }
Vec3 KespArms::forcely_body_rot() const { return _cur_arm->forcely_body_rot; }
Vec3 KespArms::cur_arm_local_position() const { return _cur_arm->object().local_position(); }

void KespArms::setDrawAni() {
    Animator& animator = *_cur_arm->ani;
    animator.set_bool("Draw", true);
    for (const auto* flag : {"isAiming", "Shoot", "Reload"}) animator.set_bool(flag, false);
}

void KespArms::shotNow() {
    Animator& animator = *_cur_arm->ani;
    animator.set_float("Run", 0.f);
    animator.set_bool("Reload", false);
    // The flame thrower skips the clip; its flame is the effect started below.
    if (!_cur_arm->is_flame_thrower()) animator.play("Fire", 0, 0.f);
    // This stays last: the receiver of the report may change the weapon, and with it `_cur_arm`.
    _cur_arm->shotEffectNow();
}

void KespArms::reloadMagzine() {
    Animator& animator = *_cur_arm->ani;
    animator.set_float("Run", 0.f);
    animator.set_bool("Shoot", false);
    animator.play("Reload", 0);
    // Ends the flame, which muzzle_flash leaves burning for this kind.
    if (_cur_arm->is_flame_thrower()) _cur_arm->stopEffectNow();
}

void KespArms::reloadMagzine(float reload_time) {
    // Measured once and kept; while no clip has been found, the next reload tries again.
    if (reload_clips.empty()) {
        reload_clips = AniUtil::getAllClipFullTime(*_cur_arm->ani, "reload");
        for (const auto& clip : reload_clips) total_time_reload_clips += clip->length;
    }
    const bool can_be_timed = total_time_reload_clips > 0.f && reload_time > 0.f;
    // Clips of 3 s in all and a reload of 1.5 s give speed 2. With a zero or negative length on
    // either side the speed is 1, which also avoids dividing by zero.
    _cur_arm->ani->speed = can_be_timed ? total_time_reload_clips / reload_time : 1.f;
    reloadMagzine();
}

bool KespArms::set_animated(bool animated) {
    if (!_cur_arm) return false;
    _cur_arm->ani->set_enabled(animated);
    return true;
}

bool KespArms::set_run_blend(float blend) {
    if (!_cur_arm) return false;
    _cur_arm->ani->set_bool("isAiming", false);
    _cur_arm->ani->set_float("Run", blend);
    return true;
}

void KespArmParts::hide() {
    stopEffectNow();
    // The effects may have moved out of this rig to an attach point, where hiding the rig alone
    // would leave them visible.
    if (Components.pivot) Components.pivot->set_active(false);
    object().set_active(false);
}

void KespArmParts::initLink(std::span<const Ref<KespParts>> attach_points) {
    KespParts::link(parts, attach_points);
    weapon_pivot[RIGHT] = searchPartsPivot(KespParts::KIND::R_WEAPON);
    weapon_pivot[LEFT] = searchPartsPivot(KespParts::KIND::L_HAND);
}

void KespArmParts::MoveComponentsPivotToConnectLink() {
    const Ref<Object> effects = Components.pivot;
    if (!effects) return;
    // hide() turned the effects off, so they come back on each time the rig is taken up, even when
    // the move itself was done long ago.
    effects->set_active(true);
    if (std::exchange(_already_moved_componets_pivot, true)) return;
    for (const Ref<KespParts> pivot : weapon_pivot) {
        // The parent tells which hand the effects belong to; they move to the attach point of that
        // same hand. The pivot must be linked by then, as the move is tried just once per rig.
        if (is_linked(pivot) && effects->parent() == &pivot->object()) {
            effects->set_parent(pivot->connect_link->object(), Space::local);
        }
    }
}

void KespArmParts::shotEffectNow() {
    if (Components.use_this_commponents) start_routine(muzzle_flash());
    // The shot is reported even by a rig that does not use its effects. The kind goes along so
    // that the receiver can tell the rigs apart.
    callback_shot_func(ani_kind, shot_coord_go->position(), shot_coord_go->forward());
}

// Also called by hide(), so a rig that is put away in mid-flash does not come back lit.
void KespArmParts::stopEffectNow() {
    show_flash(false);
    if (Components.playSmoke) Components.smokeParticles->stop();
    if (Components.playSparks) Components.sparkParticles->stop();
}

Routine KespArmParts::muzzle_flash() {
    const auto& sprites = Components.muzzleflashSideSprites;
    if (Components.useMuzzleflash && !sprites.empty()) {
        for (const Ref<SpriteRenderer> side : {Components.sideMuzzle, Components.topMuzzle}) {
            // Side and top draw their sprites separately, so the two can differ within one flash.
            side->sprite = sprites[ShowRng::integer(0, static_cast<int>(sprites.size()))];
        }
    }
    show_flash(true);
    if (Components.playSmoke) Components.smokeParticles->play();
    if (Components.playSparks) Components.sparkParticles->play();
    if (is_flame_thrower()) co_return;  // its flame burns until the reload

    co_await wait_seconds(FLASH_TIME);
    show_flash(false);
}

// Each flag guards its own references, so a rig can leave unset what it does not use; with
// `useMuzzleflash` on, all three sprites must be set.
void KespArmParts::show_flash(bool shown) {
    if (Components.useMuzzleflash) {
        for (const Ref<SpriteRenderer> sprite : {Components.sideMuzzle, Components.topMuzzle, Components.frontMuzzle}) {
            sprite->set_enabled(shown);
        }
    }
    if (Components.useLightFlash) Components.lightFlash->set_enabled(shown);
}

}  // namespace vorn
