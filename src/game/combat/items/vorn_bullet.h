#pragma once

#include "game/combat/items/vorn_weapon.h"

namespace vorn {

class Bullet;

/// Makes one round of ammunition a fan of projectiles.
class VornBulletDetail : public Component {
    COMPONENT(VornBulletDetail, Component)

    int num_in_one_bullet = 1;
    float angle = 0.f;    // degrees, the whole fan
    float radius = 1.2f;  // how far each projectile flies
    FIELDS(num_in_one_bullet, angle, radius)

    Vec3 GetForwardByAngle(Vec3 world_forward, int idx_in_total) const;
};

/// One kind of ammunition, and the player's stock of it.
class VornBullet : public VornItem {
    COMPONENT(VornBullet, VornItem)

    VornWeapon::WK_KIND enable_wk_kind = VornWeapon::WK_KIND::none;
    bool infinite = false;
    float add_damage_factor = 0.f;
    Ref<VornBulletDetail> detail;     // optional
    std::vector<ItemNeed> buy_price;  // of one pack
    int buy_quantity = 0;             // rounds in a pack
    Ref<Bullet> bullet_def;           // what is fired; it carries the player's present damage
    FIELDS(enable_wk_kind, infinite, add_damage_factor, detail, buy_price, buy_quantity, bullet_def)

    TYPE item_type() const override { return TYPE::BULLET; }
    void init() override;
    void increase_n_save_Quantity(int amount) override;
    /// Called for every shot, so it is stored only now and then.
    void decrease_n_save_Quantity(int amount) override;
    void zero_n_save_Quantity() { set_and_store_quantity(0); }

    bool DoYouHaveNothing() const { return quantity() <= 0 && !infinite; }
    bool is_just_field() const { return _is_just_field; }

    /// The damage of one projectile, from the weapon's damage of one round.
    float addBulletPowerFactor(float damage) const;
    void ApplyPower(float damage);
    int getJustVisualPower(float round_damage) const;

private:
    bool _is_just_field = false;
};

}  // namespace vorn
