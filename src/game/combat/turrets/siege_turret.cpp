/*
 * Gives siege turrets their target search and the launch of a shell. An idle turret calls
 * fire_when_ready, which stores the target point and direction and then calls fireNow to begin the
 * turning. The subclass calls load_shell when its aiming is over, and that reads the stored
 * direction.
 */
#include "game/combat/turrets/siege_turret.h"

#include "game/ai/ai_manager.h"
#include "game/ai/ground.h"
#include "game/characters/base/gun_ch.h"
#include "game/combat/weapons/just_shot_info.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/effects/tweens/scaling.h"

namespace vorn {

REGISTER_COMPONENT(SiegeTurret)

void SiegeTurret::init(int uid, Ref<VoxelField> field) {
    TurretBD::init(uid, field);
    _near_weapon_in_local = shot_info->near_distance() * field_scale();
    _far_weapon_in_local = shot_info->distance() * field_scale();
}

bool SiegeTurret::searchTarget() {
    if (_main_target && !(_main_target->isEnableTargetting() && isInsideAttackRangeXZ(_main_target))) {
        // A target that was lost or left the range is replaced, but this call still fails, so the
        // new one is used no earlier than the next call. A turret that had no target goes on with
        // the one it finds at once.
        _main_target = nearest_opponent();
        return false;
    }
    if (!_main_target) _main_target = nearest_opponent();
    if (!_main_target) return false;

    _last_target_coord = _main_target->object().position();
    _last_target_forward = ground_direction(object().position(), _last_target_coord);
    return true;
}

Ref<GunGo> SiegeTurret::nearest_opponent() {
    return AiManager::Instance()->searchGunChBetweenNeaFarOpponetXZ(this, _near_weapon_in_local, _far_weapon_in_local,
                                                                    true);
}

void SiegeTurret::fire_when_ready() {
    // The weapon is asked first, so no search is made while it cannot shoot.
    if (shot_info->is_ready_shot_now() && searchTarget()) fireNow(0);
}

Ref<Bullet> SiegeTurret::load_shell(Vec3 muzzle, Ref<GunGo> target) {
    WeaponManager& manager = *WeaponManager::Instance();
    const Ref<Bullet> shell = manager.createAndInsertBullet(shot_info->bullet_templates);
    // Callers have to cope with an empty shell.
    if (!shell) return nullptr;

    shell->object().set_local_scale(1.f);
    shell->object().set_position(muzzle);
    shell->object().set_forward(_last_target_forward);
    shell->setTargetType(this, target);
    shell->init(-1.f, shot_info->shot_v(), shot_info->shot_v(), 0.f, 0.f);
    // Handed over only after it has its place, direction, target and speed; the caller adds the
    // landing point afterwards.
    manager.insertToBulletInstGo(shell);
    return shell;
}

}  // namespace vorn
