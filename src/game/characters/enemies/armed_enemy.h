#pragma once

#include "game/characters/enemies/enemy.h"

namespace vorn {

class Bullet;
class DashPointAI;

/// An enemy that strikes or shoots with a weapon, in rounds, and that may charge at the player.
class ArmedEnemy : public Enemy {
    COMPONENT(ArmedEnemy, Enemy)

    struct WEAPON_INFO {
        float attack_range_world = -1.f;  // worked out once from `attack_range` unless above 0
        float attack_range = -1.f;        // in the enemy's own units
        /// A shot description in the enemy's own tree, at the muzzle, or the template of a model to install.
        Ref<Weapon> WEAPON_DEF;
        float NEXT_ROUND_TICK = 3.f;  // seconds of pause after a round
        float ROUND_RUN_TICK = 1.f;   // seconds that a round takes
        int FIRE_COUNT_PER_ROUND = 1;
        FIELDS(attack_range_world, attack_range, WEAPON_DEF, NEXT_ROUND_TICK, ROUND_RUN_TICK, FIRE_COUNT_PER_ROUND)
    };

    WEAPON_INFO _weapon_info;
    Ref<DashPointAI> dash_point_AI;  // optional
    FIELDS(_weapon_info, dash_point_AI)

    void init() override;
    /// A model that cannot be installed is logged, and the weapon stays as it was.
    void setWeapon(const WEAPON_INFO& info);
    float getRealWeaponRange(WEAPON_INFO& info) const;

protected:
    /// Readies the animator, before the weapon asks it for a pose.
    virtual void init_body() {}
    bool run_exclusive_act(float tick) override;
    void runAttack() override;
    /// Takes up a weapon and pursues to within its range.
    void arm_with(WEAPON_INFO& info);
    bool is_weapon_ready() const;
    bool has_melee_weapon() const;
    bool is_target_in_reach() const;

    /// One attack point: a blow or a volley, by the weapon.
    void strike_or_shoot();
    void strike_player();
    /// Sets a new bullet's owner and power, before it is launched. The round's power is shared among `bullet_count`.
    virtual void load_bullet(Bullet& bullet, float bullet_count);
    virtual void after_launch(Bullet& /*bullet*/) {}

    bool IsEnableToDash();
    bool setDash();
    void run_dash_pause(float tick);
    virtual void callbackCrashedTarget(Ref<GunCh> victim, Vec3 daze_point, Vec3 daze_direction, Vec3 attacker_position);

private:
    void dealNowByBodyForward();
    bool createOneBullet_and_shot(Ref<Bullet> definition, Vec3 start, Vec3 direction, float bullet_count);
    bool install_copy_of(Ref<Weapon> definition);

    WEAPON_INFO _cur_weapon_info;
    float _dash_term = -1.f;  // seconds until it may dash again
};

}  // namespace vorn
