/*
 * Ranks the carried weapons for the bot. The choice passes through the inventory once and keeps
 * the weapon of highest worth among those that can fire now.
 */
#include "playtest/bot/arsenal.h"

#include "game/ai/ai_manager.h"
#include "game/characters/enemies/enemy_zombie.h"
#include "game/combat/weapons/weapon.h"
#include "game/foundation/hub/dont_destroy_res.h"

namespace playtest {

namespace {

bool are_zombies_about() {
    return std::ranges::any_of(AiManager::Instance()->characters(),
                               [](Ref<GunCh> character) { return static_cast<bool>(character.as<EnemyZombie>()); });
}

}  // namespace

float worth_of(const VornWeapon& weapon) {
    constexpr float usual_reach = 3.6f;
    const Weapon& gun = *weapon.weapon_shot_info;
    const float damage_a_second = weapon.getDamagePerRound() / (gun.ROUND_RUN_TICK + weapon.spec_reload_D);
    // The root softens reach: at equal damage, a gun that reaches 14.4 is worth twice one of 3.6,
    // not four times.
    return damage_a_second * std::sqrt(gun.distance() / usual_reach);
}

float magazines_for(const VornWeapon& weapon) {
    if (weapon.is_infinite_bullet()) return std::numeric_limits<float>::infinity();
    float rounds = 0.f;
    for (const Ref<VornBullet> bullet : weapon.enable_bullet_item()) rounds += static_cast<float>(bullet->quantity());
    // The division is in floats, so a part-filled magazine counts: 45 rounds at 30 a magazine give
    // 1.5.
    return rounds / static_cast<float>(weapon.weapon_shot_info->fire_count_per_round());
}

Ref<VornWeapon> weapon_to_fight_with() {
    Ref<VornWeapon> best;
    for (const Ref<VornWeapon> weapon : DontDestroyRes::Instance()->my_inven()) {
        if (!weapon->DoYouHaveBullets() || weapon->CheckNeedSkill()) continue;
        if (weapon->wk_kind == VornWeapon::WK_KIND::WK_FLAMETHROWER && are_zombies_about()) continue;
        // Only a strictly greater worth replaces the best, so the first of equals stays.
        if (!best || worth_of(*weapon) > worth_of(*best)) best = weapon;
    }
    return best;
}

}  // namespace playtest
