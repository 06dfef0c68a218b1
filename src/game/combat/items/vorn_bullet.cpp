/*
 * Keeps the ammunition stock and turns a weapon's damage per round into damage per projectile.
 * Gains are stored at once and refresh the HUD, while shots change the count in memory and go
 * through SaveDiskItemTerm.
 */
#include "game/combat/items/vorn_bullet.h"

#include "game/combat/bullets/bullet.h"
#include "game/combat/weapons/fan.h"
#include "game/foundation/defs/qv_def.h"
#include "game/screens/hud/qop_stage_r.h"
#include "game/services/saves/user_data_manager.h"

namespace vorn {

REGISTER_COMPONENT(VornBulletDetail)
REGISTER_COMPONENT(VornBullet)

Vec3 VornBulletDetail::GetForwardByAngle(Vec3 world_forward, int idx_in_total) const {
    return fan_direction(world_forward, angle, num_in_one_bullet, idx_in_total);
}

void VornBullet::init() {
    VornItem::init();
    if (!bullet_def) Log::error("[NEED] manual setting!{}, <{}>", object().name(), enum_name(kind));
    if (enable_wk_kind == VornWeapon::WK_KIND::none) {
        Log::error("[NEED] {}>>> 'enable_wk_kind' should not be 'none'", object().name());
    }
    _is_just_field = VornWeapon::IS_JUST_FIELD(enable_wk_kind);
}

void VornBullet::increase_n_save_Quantity(int amount) {
    // Adding as double keeps a large stock from overflowing int before the conversion.
    set_and_store_quantity(truncate_to_int(static_cast<double>(quantity()) + amount));
    QopStageR::Refresh_Bullet = true;
}

void VornBullet::decrease_n_save_Quantity(int amount) {
    setQuantity(truncate_to_int(static_cast<double>(quantity()) - amount));
    UserDataManager::Instance()->SaveDiskItemTerm(kind, quantity());
}

float VornBullet::addBulletPowerFactor(float damage) const {
    // At least 1, so a detail with no projectiles cannot divide by zero.
    const int projectiles = detail ? std::max(detail->num_in_one_bullet, 1) : 1;
    // With damage 100, factor 0.2 and 8 projectiles, each carries 120 / 8 = 15.
    return damage * (1.f + add_damage_factor) / static_cast<float>(projectiles);
}

void VornBullet::ApplyPower(float damage) { bullet_def->setPower(GPT::POWER::HP, damage); }

// Shows the whole round, so it is not divided among projectiles.
int VornBullet::getJustVisualPower(float round_damage) const {
    return QvDef::ConvertVisualPower((1.f + add_damage_factor) * round_damage);
}

}  // namespace vorn
