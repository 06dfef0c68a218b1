#pragma once

#include "game/combat/weapons/weapon.h"
#include "game/prelude.h"

namespace vorn {

class Bullet;

/// A weapon without a model: the numbers of a shot, and the bullet that it fires.
class JustShotInfo : public Weapon {
    COMPONENT(JustShotInfo, Weapon)

    Ref<Bullet> bullet_templates;
    int num_in_one_bullet = 1;
    float angle = 0.f;  // degrees shared out among the bullets of one shot
    FIELDS(bullet_templates, num_in_one_bullet, angle)

    void fireEffect() override {}

    /// The direction of one bullet of a fan that is centred on `world_forward`.
    Vec3 GetForwardByAngle(Vec3 world_forward, int idx_in_total) const;
};

}  // namespace vorn
