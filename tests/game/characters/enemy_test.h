#pragma once

#include "game/characters/enemies/enemy.h"
#include "game/combat/pickups/field_item.h"
#include "support/stage_test.h"

namespace vorn {

class EnemyTest : public StageTest {
protected:
    using Act = Enemy::ZI_ACT;

    /// An arena with one enemy, which `fields` describe as the inside of a YAML map.
    template <class Kind = Enemy>
    Ref<Kind> start_with(std::string_view fields, std::string_view stage = "") {
        start_arena(fmt::format("{}\nchildren: {{runner/enemy: {{{}}}}}", stage, fields));
        finish_zombie(named<Enemy>("enemy"));
        return named<Kind>("enemy");
    }

    /// Zombies only come from generators, so the runner leaves a placed one without its numbers.
    static void finish_zombie(Ref<Enemy> enemy) {
        if (enemy->kind() != GunChDef::KIND::ZOMBIE) return;
        enemy->setSpec();
        enemy->setActiveState(enemy->settle_check_r < 0.f);
    }

    /// Takes that share of its full hit points, as a hit of the player's does.
    static void hit(Ref<GunCh> enemy, float share) {
        const Vec3 place = enemy->object().position();
        runner()->splashDamageGunChByPlayer(place, enemy->stats->max_hp() * share, .05f);
    }
    static void kill(Ref<GunCh> enemy) { hit(enemy, 2.f); }

    static bool player_is_hurt() { return hit_points(player()) < player()->stats->max_hp(); }
    static void heal_player() { player()->stats->hp().setCurTo(GunChStats::MAX); }
    static bool enters(Ref<Enemy> enemy, Act act, float seconds) {
        return run_until([&] { return enemy->zi_act() == act; }, seconds);
    }
    static float distance_to_player(Ref<GunCh> enemy) {
        return glm::distance(enemy->object().position(), player()->object().position());
    }
    static bool has_dropped(VornItem::KIND kind) {
        return std::ranges::count(Scene::find_all<FieldItem>(), kind, &FieldItem::item_kind) > 0;
    }
};

}  // namespace vorn
