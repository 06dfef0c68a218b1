/*
 * Sets up single shots at idle targets in a running stage, so that a test decides what can be hit.
 * The helpers use that stage's managers, field and player, so start_arena or start_stage must come
 * first. Frames run afterwards carry the bullet to its target.
 */
#pragma once

#include "game/ai/ai_manager.h"
#include "game/characters/enemies/enemy.h"
#include "game/combat/pickups/field_item.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/stage/map/voxel_field.h"
#include "support/stage_test.h"

namespace vorn {

/// An arena, with ways to put targets into it and to shoot at them.
class CombatTest : public StageTest {
protected:
    static Ref<AiManager> registry() { return AiManager::Instance(); }

    /// A registered skeleton that does nothing by itself.
    static Ref<Enemy> add_dummy(Vec3 position, const std::string& kind = "skeleton") {
        const auto dummy = instantiate(find_template(kind)->get<Enemy>(), {.position = position});
        dummy->setUID(-1);
        dummy->init();
        dummy->setField(VoxelFieldManager::cur_field(), true);
        dummy->setSpec();
        // Disabled, the enemy no longer updates itself, yet insertAi still enters it in the
        // registry.
        dummy->set_enabled(false);
        registry()->insertAi(dummy, false);
        return dummy;
    }

    struct Shot {
        std::string bullet = "bullet_100";
        Vec3 from{0.f, .3f, 0.f};
        Vec3 direction = axis::right;
        float speed = 10.f;
        float range = 4.f;
        float power = .01f;
        // Read when a Shot is made, so the player must exist by then.
        Ref<GunGo> owner = player();
    };

    static Ref<Bullet> shoot(const Shot& shot) {
        WeaponManager& manager = *WeaponManager::Instance();
        const Ref<Bullet> bullet = manager.createAndInsertBullet(find_template(shot.bullet)->get<Bullet>());
        bullet->object().set_position(shot.from);
        bullet->object().set_forward(shot.direction);
        bullet->setTargetType(shot.owner, nullptr);
        bullet->setPower(GPT::POWER::HP, shot.power);
        // With the defaults a bullet covers its 4 units at speed 10 in .4 seconds, or 24 frames.
        // Step at least that long before expecting a miss.
        bullet->init(shot.range, shot.speed, shot.speed, 0.f, 0.f);
        // Comes last, once the pose, target type, power and flight are set.
        manager.insertToBulletInstGo(bullet);
        return bullet;
    }

    static int count_items(VornItem::KIND kind) {
        // The list may hold empty references, so each is tested before its kind is read.
        return static_cast<int>(std::ranges::count_if(
            runner()->field_items(), [kind](Ref<FieldItem> item) { return item && item->item_kind == kind; }));
    }
};

}  // namespace vorn
