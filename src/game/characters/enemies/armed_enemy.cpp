/*
 * Arms an enemy and turns its attack decisions into blows, volleys or charges. init() takes the
 * range and the weapon from `_weapon_info`; after that runAttack() either asks fireNow() for an
 * attack or goes back to pursuit. An attack point calls strike_or_shoot(), which hurts the player
 * directly or launches one volley of bullets. A charge is a separate act: setDash() hands the
 * frames to `dash_point_AI`, and run_exclusive_act() takes them back when it ends and starts the
 * pause before the next one.
 */
#include "game/characters/enemies/armed_enemy.h"

#include "game/ai/behaviours/dash_point_ai.h"
#include "game/ai/ground.h"
#include "game/ai/loot/stage_level_info.h"
#include "game/combat/bullets/bullet.h"
#include "game/combat/weapons/just_shot_info.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(ArmedEnemy)

namespace {

constexpr float POINT_BLANK_GAP = .1f;  // before a target that stands inside the shooter, bullets start this far off

}  // namespace

void ArmedEnemy::init() {
    Enemy::init();
    init_body();
    arm_with(_weapon_info);
}

void ArmedEnemy::arm_with(WEAPON_INFO& info) {
    // The range comes first, because working it out also writes `attack_range_world` into `info`,
    // and setWeapon() then stores a copy that already holds it.
    _dist_PURSUIT = getRealWeaponRange(info);
    setWeapon(info);
}

void ArmedEnemy::setWeapon(const WEAPON_INFO& info) {
    _cur_weapon_info = info;
    const Ref<Weapon> definition = info.WEAPON_DEF;
    if (!definition) return;
    // A shot description already sits in the enemy's tree, so it is used in place. It may have
    // served before, hence the reset. Any other type is a template, which has to be copied and
    // installed.
    if (definition->type() == Weapon::TYPE::INFO) {
        _cur_weapon = definition;
        definition->init();
        definition->reset();
    } else if (!install_copy_of(definition)) {
        return;
    }
    // Reached only with a weapon in hand. The round timing comes from `info`, so two enemies can
    // use the same weapon template at different rhythms.
    _cur_weapon->forceSetRoundInfo(info.NEXT_ROUND_TICK, info.ROUND_RUN_TICK, info.FIRE_COUNT_PER_ROUND);
}

bool ArmedEnemy::install_copy_of(Ref<Weapon> definition) {
    const Ref<Weapon> copy = instantiate(definition);
    copy->init();
    const GUN_RESULT::WEAPON_INSTALL result = tryInstallWeapon(copy->first_install_pivot(), copy);
    if (result != GUN_RESULT::WEAPON_INSTALL::SUCCESS) {
        Log::error("{} : install gun pistoal fail : {}", object().name(), enum_name(result));
        // The refused copy belongs to nobody else, and would otherwise stay behind in the scene.
        destroy(copy->object());
        return false;
    }
    copy->object().set_active(true);
    return true;
}

float ArmedEnemy::getRealWeaponRange(WEAPON_INFO& info) const {
    // A range of 5 on an enemy of scale 1.2 becomes 6 world units. The result is kept in `info`,
    // so a later change of scale does not alter it.
    if (info.attack_range_world <= 0.f) info.attack_range_world = info.attack_range * object().world_scale().x;
    return info.attack_range_world;
}

bool ArmedEnemy::is_weapon_ready() const { return _cur_weapon && _cur_weapon->is_ready_shot_now(); }

bool ArmedEnemy::has_melee_weapon() const { return _cur_weapon && _cur_weapon->is_melee(); }

bool ArmedEnemy::is_target_in_reach() const {
    // A blow is judged by how far the target has drifted, a shot by the plain distance to it.
    return has_melee_weapon() ? target_drift() <= GunChDef::JUST_ATTACK_DISTANCE_FOR_MELEE
                              : distance_to_target() <= _dist_PURSUIT;
}

void ArmedEnemy::runAttack() {
    if (is_target_in_reach()) {
        fireNow(0);
    } else {
        setPursuit();
    }
}

void ArmedEnemy::strike_or_shoot() { has_melee_weapon() ? strike_player() : dealNowByBodyForward(); }

void ArmedEnemy::strike_player() {
    VornRunner::Instance()->playerHurt(getPower(), Bullet::WHAT::None, object().position(), _dist_PURSUIT,
                                       _dist_PURSUIT + GunChDef::LIMIT_ATTACK_DISTANCE_FOR_MELEE);
}

void ArmedEnemy::dealNowByBodyForward() {
    const Ref<JustShotInfo> shot = _cur_weapon_info.WEAPON_DEF.as<JustShotInfo>();
    if (!shot || shot->type() != Weapon::TYPE::INFO) return;

    const Vec3 target = target_position();
    // The turn comes before the muzzle position is read, since the muzzle hangs in the enemy's
    // tree and moves with it.
    rotateBodyToTargetRightNow(target);
    Vec3 start = shot->object().position();
    const Vec3 aim = ground_direction(start, target);
    if (distance_to_target() < applyed_bullet_crash_r) {
        // At this distance the muzzle may already be past the target, and a bullet from there
        // would fly away from it. With the target at x = 0.3, an aim along +x and a muzzle height
        // of 1.2, the bullet starts at x = 0.2, still 1.2 high.
        start = flattened(target - aim * POINT_BLANK_GAP) + axis::up * start.y;
    }

    // Counts the bullets of the whole round, not of this volley: 2 volleys of 3 bullets make 6, so
    // a power of 60 gives 10 to each bullet.
    const auto bullet_count = static_cast<float>(shot->FIRE_COUNT_PER_ROUND * shot->num_in_one_bullet);
    for (int index = 0; index < shot->num_in_one_bullet; ++index) {
        // Once a bullet cannot be had, the rest of the volley is dropped; those already launched
        // fly on.
        if (!createOneBullet_and_shot(shot->bullet_templates, start, shot->GetForwardByAngle(aim, index),
                                      bullet_count)) {
            return;
        }
    }
}

bool ArmedEnemy::createOneBullet_and_shot(Ref<Bullet> definition, Vec3 start, Vec3 direction, float bullet_count) {
    WeaponManager& manager = *WeaponManager::Instance();
    const Ref<Bullet> bullet = manager.createAndInsertBullet(definition);
    if (!bullet) return false;
    bullet->object().set_local_scale(1.f);
    bullet->object().set_position(start);
    bullet->object().set_forward(flattened(direction));
    // Place, heading and power are set before init() launches the bullet, and the manager takes it
    // over only after the after_launch() hook has run.
    load_bullet(*bullet, bullet_count);

    const Weapon& weapon = *_cur_weapon;
    bullet->init(weapon.distance(), weapon.shot_v(), weapon.shot_v(), weapon.shot_a(), weapon.shot_a());
    after_launch(*bullet);
    manager.insertToBulletInstGo(bullet);
    return true;
}

void ArmedEnemy::load_bullet(Bullet& bullet, float bullet_count) {
    bullet.setTargetType(this, nullptr);
    bullet.setPower(GPT::POWER::HP, getPower() / bullet_count);
}

bool ArmedEnemy::run_exclusive_act(float tick) {
    if (_zi_act != ZI_ACT::DASH) return Enemy::run_exclusive_act(tick);
    // While the charge runs, the result is true and the on-foot frame is skipped, the last frame
    // of the charge included.
    if (dash_point_AI->Run(tick)) {
        _zi_act = ZI_ACT::NO_ACTIVE;
        _dash_term = dash_point_AI->DASH_TERM;
        updateHpbar3DCameraToFace();
    }
    return true;
}

bool ArmedEnemy::IsEnableToDash() {
    // The cheap tests come first, and the null test guards the call at the end. setDash() has no
    // such test, so call it only after this has returned true.
    return dash_point_AI && _dash_term <= 0.f && dash_point_AI->IsEnableToDash(this, _target_ch);
}

bool ArmedEnemy::setDash() {
    if (!setToIdle(true)) return false;
    _zi_act = ZI_ACT::DASH;
    warn();
    dash_point_AI->StartNow(this, _target_ch, {this, &ArmedEnemy::callbackCrashedTarget});
    return true;
}

void ArmedEnemy::run_dash_pause(float tick) {
    // Stops by itself at or just below 0. The starting value of -1 lets the first charge come
    // without a wait.
    if (_dash_term > 0.f) _dash_term -= tick;
}

void ArmedEnemy::callbackCrashedTarget(Ref<GunCh> victim, Vec3 /*daze_point*/, Vec3 daze_direction,
                                       Vec3 attacker_position) {
    const DashPointAI& dash = *dash_point_AI;
    // A factor of 0 or less makes the charge harmless: it neither hurts nor pushes.
    if (dash.DASH_DAMAGE_FACTOR <= 0.f) return;
    const float share =
        VornRunner::Instance()->playerHurt(stage_level_info->GetAttack() * dash.DASH_DAMAGE_FACTOR, Bullet::WHAT::None,
                                           attacker_position, dash.full_damage_distance, dash.dash_distance);
    // The push is scaled by what playerHurt() returned, so it follows from the hit and has to come
    // after it.
    victim->PushBack(daze_direction, share);
}

}  // namespace vorn
