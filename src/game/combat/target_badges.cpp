/*
 * Hangs a health bar and a target marker on an owner, borrowing both from the GunEffectManager and
 * handing them back later. Showing a badge that already hangs on the same owner takes no new one.
 * attach_copy stands apart: it makes a fresh copy and leaves it to the caller.
 */
#include "game/combat/target_badges.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/ui/bars/prog_bar.h"

namespace vorn {

namespace {

/// The badge keeps its own size, however large the owner is.
void hang_below(Object& owner, Object& badge, Vec3 local_position) {
    // The scale is set while the badge has no parent, so the owner's scale plays no part in it.
    // The position comes after the new parent, because it is relative to the owner.
    badge.set_parent(nullptr);
    badge.set_local_scale(1.f);
    badge.set_parent(owner);
    badge.set_local_position(local_position);
    badge.set_active(true);
}

}  // namespace

void TargetBadges::show_bar(Object& owner, float height, float rate) {
    // A bar that hangs on something else no longer counts as this owner's, and another is asked
    // for.
    if (!_3d_hp_bar || _3d_hp_bar->object().parent() != &owner) {
        _3d_hp_bar = GunEffectManager::Instance()->SearchEmptyHPbar3D();
        // With no bar to spare the owner goes without, and the next call tries again.
        if (!_3d_hp_bar) return;
        hang_below(owner, _3d_hp_bar->object(), {0.f, height, 0.f});
        face_bar_to_camera();
    }
    _3d_hp_bar->setProgress(rate);
}

void TargetBadges::face_bar_to_camera() const {
    if (!_3d_hp_bar) return;
    if (const auto camera = Camera::main()) _3d_hp_bar->UpdateCameraToFace(camera->object());
}

void TargetBadges::return_bar() {
    // The manager is touched only after IsAlreadyExit has answered true; otherwise the bar is
    // kept.
    if (!_3d_hp_bar || !GunEffectManager::IsAlreadyExit()) return;
    Object& bar = std::exchange(_3d_hp_bar, nullptr)->object();
    bar.set_active(false);
    bar.set_parent(GunEffectManager::Instance()->object());
}

void TargetBadges::show_marker(Object& owner, Vec3 local_position) {
    if (_loop_auto_target_eff && _loop_auto_target_eff->parent() == &owner) return;
    _loop_auto_target_eff = GunEffectManager::Instance()->GetInstAutoTargetEff()->object();
    hang_below(owner, *_loop_auto_target_eff, local_position);
    // Turned after hanging, so the angle is relative to the owner.
    _loop_auto_target_eff->set_local_euler({-90.f, 0.f, 0.f});
}

void TargetBadges::return_marker() {
    if (!_loop_auto_target_eff || !GunEffectManager::IsAlreadyExit()) return;
    GunEffectManager::Instance()->ReturnAutoTargetEff();
    _loop_auto_target_eff = nullptr;
}

Ref<Object> attach_copy(Ref<Object> source, Ref<Object> owner, Vec3 local_position) {
    // Without a source there is no copy, and the caller gets an empty handle.
    if (!source) return nullptr;
    const Ref<Object> copy = instantiate(source);
    copy->set_parent(owner);
    copy->set_local_position(local_position);
    return copy;
}

}  // namespace vorn
