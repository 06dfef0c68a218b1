/*
 * Runs a gun-carrying walker whose orders come from outside. Each frame run() moves the body if
 * its state is MOVE, then runs the weapon, then the animator, which gets its tick even while the
 * character dies. goDie() starts the death scatter, and the animator's finish code comes back
 * through callbackAniFinish() to destroy the object.
 */
#include "game/characters/walking/normal_ai.h"

#include "game/ai/ground.h"
#include "game/characters/procedural/gun_ani.h"
#include "game/combat/bullets/lobbed_bullets.h"
#include "game/combat/weapons/weapon_gun.h"
#include "game/combat/weapons/weapon_manager.h"

namespace vorn {

REGISTER_COMPONENT(NormalAI)

void NormalAI::init() {
    initFirst();
    _state = STATE::IDLE;
    init_animator();
}

bool NormalAI::run(float tick) {
    _frame_tick = tick;
    // A dead character still returns true, but its animator is no longer run.
    if (_state == STATE::DIE) return true;
    if (_state == STATE::MOVE) runMove();
    if (!is_die()) weaponRun();
    _gun_ani->run(tick);
    return true;
}

bool NormalAI::goDie(int /*die_type*/, float /*run_tick*/, int /*callback_code*/) {
    if (!setToDie()) return false;
    // The finish hook goes in before the scatter starts, so that its end is reported and the
    // object gets destroyed.
    await_death_motion();
    _gun_ani->setProgressDieJustDrop();
    return true;
}

bool NormalAI::fireNow(int /*fire_idx*/) {
    const Ref<WeaponGun> gun = _cur_weapon.as<WeaponGun>();
    // shotNow() stands last so that the gun is asked for a shot only once there is a target, a gun
    // and a bullet to fire.
    if (is_die() || !main_target || !gun || !gun->bullet_templates || !gun->shotNow()) return false;
    gun->fireEffect();
    joltPistol(1.f);

    WeaponManager& manager = *WeaponManager::Instance();
    const Ref<Bullet> bullet = manager.createAndInsertBullet(gun->bullet_templates);
    // The gun has already accepted the shot here, so this still counts as fired.
    if (!bullet) return true;
    const Vec3 start = gun->nozzle().position();
    const Vec3 target = main_target->object().position();
    bullet->object().set_local_scale(1.f);
    bullet->object().set_position(start);
    bullet->object().set_forward(ground_direction(start, target));
    bullet->setTargetType(this, nullptr);
    // The attack power is shared out over a round: a power of 30 with 3 bullets a round gives each
    // bullet 10.
    bullet->setPower(GPT::POWER::HP, stats->force_attack_power / static_cast<float>(gun->fire_count_per_round()));
    bullet->init(gun->distance(), gun->shot_v(), gun->shot_v(), gun->shot_a(), gun->shot_a());
    if (const auto arrow = bullet.as<HighAngleFireBullet>()) arrow->setArcFire(target);
    manager.insertToBulletInstGo(bullet);
    return true;
}

void NormalAI::callbackAniFinish(int code) {
    if (code == GunAni::RAC_ANI_DIE_FINISHED) destroy(object());
}

}  // namespace vorn
