#pragma once

#include "game/characters/enemies/armed_enemy.h"

namespace vorn {

class DIE_TO_PARTICLE;
class GBDCarStyle;
class GBDPeoplePivot;
class RandomScale3D;

/// A war chariot. Its riders shoot from it, out of the player's reach, and jump down when it breaks apart.
class EnemyChariot : public ArmedEnemy {
    COMPONENT(EnemyChariot, ArmedEnemy)

    static constexpr float SAME_ANGEL_THRESHOLD = 1.f;  // degrees within which it faces the target

    float boom_attack_f = 1.f;  // on the level's attack, for the blast of a rolling bomb
    float boom_splash_range = 1.f;
    float body_rot_speed = 1.f;  // radians a second; at 0 it fires without turning
    Ref<GBDCarStyle> car_tire;   // optional
    Ref<DIE_TO_PARTICLE> die_to_particle;
    std::vector<Ref<GBDPeoplePivot>> ppls_pivot_arr;
    Ref<RandomScale3D> _rand_scale_3d;  // optional: the shaking of the body
    FIELDS(boom_attack_f, boom_splash_range, body_rot_speed, car_tire, die_to_particle, ppls_pivot_arr, _rand_scale_3d)

    void init() override;
    void resetNow() override;
    void setSpec() override;
    void runMove() override;
    bool fireNow(int fire_idx) override;
    using ArmedEnemy::setMovingV;
    void setMovingV(float speed) override;
    void setToGoUnderEarth() override;

private:
    void show_death(int die_type) override;
    void run_on_foot(float tick) override;
    void react_to_hurt() override;
    void load_bullet(Bullet& bullet, float bullet_count) override;

    /// True once it faces the target.
    bool runRotBodyToTarget(float tick);
    void firePoint();
    void stop_shaking();

    std::vector<Ref<GunCh>> riders() const;
    void createPeople();
    void setSpecPeople();
    void runPeople(float tick);
    void getOffPeople();
};

}  // namespace vorn
