/*
 * Takes hits on buildings and boxes from the bullet or blast to the damage and, at zero hit
 * points, to the destruction. The bullet callbacks turn away hits that do not count, then either
 * set off a splash or damage the one target. Buildings all end in hurtBuilding and boxes in
 * crashWith_Box, which show the damage and then either refresh the target's bar or drop its items
 * and remove it. Buildings also occupy cells of the field: buildingSettleNow claims them and
 * destroyBuilding gives them back.
 */
#include "game/ai/ai_manager.h"
#include "game/combat/boxes/gun_box.h"
#include "game/combat/buildings/vorn_bd.h"
#include "game/combat/turrets/stage_turrets.h"
#include "game/combat/turrets/vorn_crossbow.h"
#include "game/effects/combat/flash_out_effect.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/stage/map/voxel_field.h"
#include "game/stage/runner/splash.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

namespace {

using Side = GunGo::HOSTILE;

constexpr float hit_flash_time = .15f;

// A bar is known by its pivot, so showing and hiding must both get it from here. A building
// without a top pivot uses its own object.
Ref<Object> bar_pivot_of(const GunBD& building) {
    return building.pivot_top ? building.pivot_top : Ref<Object>(building.object());
}

void show_impact(const GunGo& target, Ref<FlashOutEffect> flash, Vec3 point, Vec3 normal) {
    GunEffectManager::Instance()->startImpactParticle(target.impact_type(), point, normal);
    if (flash) flash->Play(hit_flash_time, false);
}

void show_explosion(const GunGo& target, float height) {
    // Centred on the target's ground position but raised to the height of the last hit, not to the
    // target's own height.
    const Vec3 center = flattened(target.object().position()) + axis::up * height;
    GunEffectManager::Instance()->startExplosiontParticle(target.impact_type(), center);
}

}  // namespace

// ---- Buildings ----

void VornRunner::callbackBullet_CrashWithBD(Ref<Bullet> bullet, Ref<GunBD> building, Vec3 point, Vec3 direction) {
    const Side shooter = bullet->owner_hostile();
    // Opponents' shots, neutral buildings and buildings on the shooter's side only get the
    // no-crash effect. The null test has to stand before the calls to hostile().
    if (shooter == Side::OPPONENT || !building || building->hostile() == Side::UNKNOWN ||
        building->hostile() == shooter) {
        return GunEffectManager::Instance()->ShowEffect(GunEffectDef::EFFECT_INDEX::Impact_NoCrash, point);
    }
    const auto damage = bullet->getPower(GPT::POWER::HP);
    // A bullet may carry no hit-point power at all, and then it leaves the building untouched.
    if (!damage) return;
    // The splash replaces the direct hit, so the building that was struck does not take damage
    // twice.
    if (const auto range = bullet->GetSplashRange()) return splashByPlayer(point, damage->flt, *range);
    hurtByKind(damage->flt, building, point, direction);
}

void VornRunner::splashDamageGunBDByPlayer(Vec3 point, float power, float range) {
    const Splash splash{flattened(point), power, range};
    splash.strike(ai_manager->buildings(), [&](Ref<GunBD> building, float damage) {
        const Vec3 position = building->object().position();
        // A blast has no single point of impact, so the building's own position is used, with the
        // normal pointing back towards the centre.
        hurtByKind(damage, building, position, splash.center - position);
    });
}

// The kind picks the cast, and both must agree: a building whose type does not match its kind
// takes no damage, just like the kinds under default.
void VornRunner::hurtByKind(float power, Ref<GunBD> building, Vec3 point, Vec3 normal) {
    using Kind = GBD::BD_KIND;
    switch (building->kind()) {
        case Kind::CATAPULT:
            if (const auto catapult = building.as<VornCaptapult>())
                crashedCatapult_Hurt(power, catapult, point, normal);
            break;
        case Kind::CRASH_BD:
        case Kind::PORTAL_WITH_ANI:
            if (const auto crash_bd = building.as<VornBD>()) crashedBD_Hurt(power, crash_bd, point, normal);
            break;
        case Kind::CANNON_TOWER:
            if (const auto tower = building.as<VornCannonTower>()) crashedCannonTower_hurt(power, tower, point, normal);
            break;
        case Kind::CROSSBOW:
            if (const auto crossbow = building.as<VornCrossbow>()) crashedCrossbow_hurt(power, crossbow, point, normal);
            break;
        default: break;
    }
}

// This and the next three are the typed entry points. They share hurtBuilding, so a rule for one
// kind alone belongs in its own function.
void VornRunner::crashedBD_Hurt(float power, Ref<VornBD> building, Vec3 point, Vec3 normal) {
    hurtBuilding(power, building, point, normal);
}

void VornRunner::crashedCatapult_Hurt(float power, Ref<VornCaptapult> building, Vec3 point, Vec3 normal) {
    hurtBuilding(power, building, point, normal);
}

void VornRunner::crashedCannonTower_hurt(float power, Ref<VornCannonTower> building, Vec3 point, Vec3 normal) {
    hurtBuilding(power, building, point, normal);
}

void VornRunner::crashedCrossbow_hurt(float power, Ref<VornCrossbow> building, Vec3 point, Vec3 normal) {
    hurtBuilding(power, building, point, normal);
}

void VornRunner::hurtBuilding(float power, Ref<DestructibleBD> building, Vec3 point, Vec3 normal) {
    // Several hits can reach a building in one frame. Without this test, a later one would drop
    // the items and empty the cells a second time.
    if (building->cur_hp() <= 0.f) return;
    // Receives the full power, not what was really lost: a hit of 50 on a building with 20 left is
    // passed on as 50.
    showDamageEff(point, power);
    // True means that the hit points are used up, and destroyBuilding hides the bar instead of
    // refreshing it.
    if (building->decreaseHP(power)) return destroyBuilding(building, point.y);
    showEnemyHPbar(bar_pivot_of(*building), building->cur_hp(), building->max_hp());
    show_impact(*building, building->flash_out_eff, point, normal);
}

void VornRunner::destroyBuilding(Ref<DestructibleBD> building, float impact_height) {
    // Copied first, because it is still needed after goDie.
    const Vec3 position = building->object().position();
    // Only a VornBD has an auto-target effect to give back. For turrets the cast is empty and the
    // step is skipped.
    if (const auto aimed_at = building.as<VornBD>()) aimed_at->returnAutoTargetEff();
    runDropItem(position, building->dropper);
    show_explosion(*building, impact_height);
    check_hide_EnemyHPbar(bar_pivot_of(*building));

    const auto [width, depth] = building->grid_size;
    // The cells are emptied before the way points around the same rectangle are joined again, so
    // that the new connections match the opened ground. Both calls read the building's map index,
    // so they come before goDie.
    field->emptyTo(building->map_x_idx(), building->map_z_idx(), width, depth);
    field->setWayPointConnectByMapWallStyle(building->map_x_idx(), building->map_z_idx(), width, depth);
    building->goDie(-1, 1.f, -1);
    // The false says that this was not a zombie's death.
    checkFinalDropper(position, false);
}

// Registers the building first, because the field records it under its uid, and then claims a
// rectangle of grid_size starting at the cell under x and z. The building is moved only if the
// claim succeeds.
bool VornRunner::buildingSettleNow(Ref<GunBD> building, float x, float z) {
    if (!ai_manager->insertBDtoAI(building, -1, field)) return false;
    const Vec3i cell = field->getIndexByLocalXZCoord(x, 0.f, z);
    const auto [width, depth] = building->grid_size;
    const GMap::RET result =
        field->settleTo(building->uid(), GMap::SETTLE_WAY::IF_EMPTY, cell.x, cell.z, building, width, depth);
    Object& body = building->object();
    if (result.ret_code != GMap::RET::CODE::SUCCESS) {
        Log::error("buildingSettleNow : <{}> {}, {} ... idx : {}, {} CODE : {}, {}, {}", body.name(), building->uid(),
                   enum_name(building->kind()), cell.x, cell.z, enum_name(result.ret_code), result.idx.x, result.idx.z);
        return false;
    }
    // The bounds are inclusive, hence the minus one: cell 4 with width 3 covers 4 to 6.
    building->settleIdx(cell.x, cell.x + width - 1, cell.z, cell.z + depth - 1);
    // The cell gives x and z, while the height that the building was authored with is added on
    // top.
    body.set_local_position(field->mapLocalCoord(cell.x, 0, cell.z) + axis::up * body.local_position().y);
    return true;
}

// ---- Boxes ----

void VornRunner::callbackBullet_CrashWithBox(Ref<Bullet> bullet, Ref<GunBox> box, Vec3 point, Vec3 direction) {
    const auto damage = bullet->getPower(GPT::POWER::HP);
    // Unlike with buildings, the box's own side is not compared, and a shot that does not count
    // shows no effect.
    if (bullet->owner_hostile() == Side::OPPONENT || !damage) return;
    if (const auto range = bullet->GetSplashRange()) return splashByPlayer(point, damage->flt, *range);
    crashWith_Box(damage->flt, box, point, direction);
}

void VornRunner::splashDamageGunBoxByPlayer(Vec3 point, float power, float range) {
    const Splash splash{flattened(point), power, range};
    splash.strike(ai_manager->boxes(), [&](Ref<GunBox> box, float damage) {
        const Vec3 position = box->object().position();
        // As for buildings, the box's position serves as the point of impact, but the direction is
        // brought to unit length.
        crashWith_Box(damage, box, position, normalized(splash.center - position));
    });
}

void VornRunner::crashWith_Box(float power, Ref<GunBox> box, Vec3 point, Vec3 normal) {
    // A broken box stays until the end of the frame, and more pellets may reach it.
    if (box->cur_hp() <= 0.f) return;
    showDamageEff(point, power);
    if (!box->decreaseHP(power)) {
        // A box without a top pivot shows no bar at all, while a building falls back to its own
        // object.
        if (box->pivot_top) showEnemyHPbar(box->pivot_top, box->cur_hp(), box->max_hp());
        return show_impact(*box, box->flash_out_eff, point, normal);
    }
    // Copied while the box is still there, since the final dropper needs it after destroy.
    const Vec3 position = box->object().position();
    runDropItem(position, box->dropper);
    show_explosion(*box, point.y);
    if (box->pivot_top) check_hide_EnemyHPbar(box->pivot_top);
    destroy(box->object());
    // Comes after the box's own drop, so the final drop is considered separately from it.
    checkFinalDropper(position, false);
}

}  // namespace vorn
