/*
 * Keeps a box's hit points, from registration to its break. firstInit() finds the collider, fills
 * the hit points from the stage level and works out the hit radius. decreaseHP() then shows the
 * bar until the points run out, when this_destroyed() returns the badges and runs the death
 * behaviours.
 */
#include "game/combat/boxes/gun_box.h"

#include "game/ai/ai_manager.h"
#include "game/ai/behaviours/vorn_death_ai.h"
#include "game/ai/loot/stage_level_info.h"
#include "game/ai/loot/vorn_dropper.h"
#include "game/effects/combat/flash_out_effect.h"

namespace vorn {

REGISTER_COMPONENT(GunBox)

bool GunBox::isEnableTargetting() const { return hostile() != HOSTILE::UNKNOWN && _cur_hp > 0.f; }

void GunBox::firstInit(int uid, Ref<VoxelField>) {
    _uid = uid;
    _collider = object().get<BoxCollider>();
    setSpec();
    calculateRealBulletCrashRange();
}

void GunBox::setSpec() { _MAX_HP = _cur_hp = stage_level_info->GetHP() * settle_hp_f; }

// Only the x scale counts: a check_r of 1.5 on a box scaled by 2 gives 3.
void GunBox::calculateRealBulletCrashRange() { applyed_bullet_crash_r = check_r * object().world_scale().x; }

bool GunBox::decreaseHP(float hp) {
    // A hit of 8 on 5 points leaves 0, so the bar's rate does not go negative.
    _cur_hp = std::max(_cur_hp - hp, 0.f);
    if (_cur_hp > 0.f) {
        showHPbar3D();
        return false;
    }
    this_destroyed();
    return true;
}

void GunBox::this_destroyed() {
    returnHpbar3D();
    returnAutoTargetEff();
    death_ai();
}

void GunBox::death_ai() {
    // The flag is set before the behaviours run, so a second hit or a nested call cannot run them
    // twice.
    if (!std::exchange(death_ai_done, true)) VornDeathAI::do_all(object());
}

Vec3 GunBox::aim_point() const { return _collider ? _collider->bounds().center : object().position(); }

std::optional<RayHit> GunBox::isCrashedWithRay(const Ray& ray, float max_distance) const {
    return _collider ? _collider->raycast(ray, max_distance) : std::nullopt;
}

void GunBox::showHPbar3D() {
    // With a top pivot the head-up display shows its hit points.
    constexpr float below_marker = .2f;
    if (!pivot_top) _badges.show_bar(object(), height_auto_target - below_marker, getRate_hp());
}

void GunBox::on_destroy() {
    returnHpbar3D();
    returnAutoTargetEff();
    // A box that was never given a uid still has -1 and has nothing to take out of the manager.
    if (_uid >= 0 && AiManager::IsAlreadyExit()) AiManager::Instance()->pickBoxAI(_uid);
}

}  // namespace vorn
