/*
 * Sweeps the path that a bullet covered in one frame and reports what it met through the bullet's
 * setCrash methods. Characters come before boxes and boxes before the map, and the first group
 * with a hit ends the search. A box-shaped sweeper takes a path of its own, DamageBox, which can
 * hit several characters in one frame.
 */
#include "game/combat/bullets/bullet_hit_test.h"

#include "game/ai/ai_manager.h"
#include "game/characters/base/gun_ch.h"
#include "game/combat/boxes/gun_box.h"
#include "game/combat/buildings/gun_bd.h"
#include "game/combat/bullets/straight_bullets.h"
#include "game/stage/map/voxel_field.h"

namespace vorn {

// The direction and the end point come from sweep_, so sweep_ must stay declared before
// _bullet_dir_normalized. The bullet has to be moved before this is built.
BulletHitTest::BulletHitTest(Bullet& bullet, Vec3 start)
    : bullet_(bullet),
      registry_(*AiManager::Instance()),
      sweep_(start, bullet.getRealCurWorldPos()),
      _bullet_dir_normalized(normalized(sweep_.to - sweep_.from)),
      radius_(bullet.GetCheckRange()) {}

void BulletHitTest::run() {
    // A bullet with this fire type must be a BoxBullet, or the cast throws.
    if (bullet_.fire_type() == Bullet::FIRE::DIRECT_BOX) return DamageBox(dynamic_cast<BoxBullet&>(bullet_));
    if (!searchGunCh() && !searchBox()) searchBuildingOrObjects();
}

bool BulletHitTest::searchGunCh() {
    const auto side = bullet_.owner_hostile();
    for (auto target = registry_.searchTargetOppoenetFirst(side); target;
         target = registry_.searchTargetOppoentNext(side)) {
        // The two radii add up: .5 for the target and .2 for the bullet make a reach of .7. The
        // first target touched takes the hit, even if a later one lies nearer the start.
        if (const auto point = sweep_.hit(target->object().position(), target->applyed_bullet_crash_r + radius_)) {
            bullet_.setCrashWith(target, *point, -_bullet_dir_normalized);
            return true;
        }
    }
    return false;
}

bool BulletHitTest::searchBox() {
    const auto side = bullet_.owner_hostile();
    for (auto box = registry_.searchOppoentBoxFirst(side); box; box = registry_.searchOppoentBoxNext(side)) {
        const float reach = box->applyed_bullet_crash_r + radius_;
        auto point = sweep_.hit(box->object().position(), reach);
        // On a short move the rough hit is checked against the collider, and a miss there clears
        // the point, so the search goes on to the next box. On a long move the rough hit stands.
        if (point && box->HasColldier() && !sweep_.is_long_for(reach)) point = cast_at(*box);
        if (point) {
            bullet_.setCrashWithBox(box, *point, -_bullet_dir_normalized);
            return true;
        }
    }
    return false;
}

std::optional<Vec3> BulletHitTest::cast_at(const GunBox& box) {
    // The player cannot aim up or down, so a shot that would pass over a low box hits it halfway up.
    const Bounds bounds = box.box_collider()->bounds();
    // For a box with its top at 1 and its centre at .5, a start at 1.2 drops to .5. The new height
    // stays in sweep_ after this call.
    if (sweep_.from.y >= bounds.max().y) sweep_.from.y = bounds.center.y;
    if (const auto hit = box.isCrashedWithRay({sweep_.from, _bullet_dir_normalized}, sweep_.length)) return hit->point;

    // A ray that starts inside the box misses it; the one from the far end finds where the bullet left.
    sweep_.to.y = sweep_.from.y;
    if (const auto hit = box.isCrashedWithRay({sweep_.to, -_bullet_dir_normalized}, sweep_.length)) return hit->point;
    return std::nullopt;
}

bool BulletHitTest::searchBuildingOrObjects() {
    VoxelField& field = *VoxelFieldManager::cur_field();
    const Vec3 position = bullet_.object().local_position();
    int x = 0, z = 0, id = 0;
    // The cell is the one under the bullet's root, while the point reported is the end of the
    // sweep, which can be a visual high above it.
    if (!field.getMapXYInfoByLocal(position.x, position.z, x, z, id) || id == GMap::NOT_MOVE) {
        bullet_.setCrashWithBD(nullptr, sweep_.to, -_bullet_dir_normalized);
        return true;
    }

    const GTile* tile = id >= 0 ? field.getGTile(x, 0, z) : nullptr;
    const Ref<GunBD> building = tile ? tile->objsByUID(id) : nullptr;
    // A shot passes through the building that fired it, since it may start inside that building's
    // cells.
    if (!building || building == bullet_.owner()) return false;

    // Comes before the is_pass_bullet test, so a rolling bomb stops even at buildings that let
    // other bullets through.
    if (bullet_.fire_type() == Bullet::FIRE::DIRECT_ROLLING) {
        bullet_.setCrash();
        return true;
    }
    if (building->is_pass_bullet) return false;
    bullet_.setCrashWithBD(building, sweep_.to, -_bullet_dir_normalized);
    return true;
}

void BulletHitTest::DamageBox(const BoxBullet& sweeper) {
    if (!sweeper.getPower(GPT::POWER::HP)) return;

    const Bounds area = sweeper.crash_collider->bounds();
    // Last to first, since a kill leaves the registry at once.
    for (int index = registry_.ai_count() - 1; index >= 0; --index) {
        const Ref<GunCh> target = registry_.getAi(index);
        if (!target || !target->isEnableTargetting()) continue;
        // Distance beyond the edge of the area on each axis, negative inside it. With a half-width
        // of 2, a target 2.3 from the centre has a gap of .3 and is hit if its radius is .5.
        // Height plays no part.
        const Vec3 gap = glm::abs(target->object().position() - area.center) - area.extents();
        if (std::max(gap.x, gap.z) <= target->applyed_bullet_crash_r) {
            bullet_.setCrashWith(target, sweep_.to, -_bullet_dir_normalized);
        }
    }
}

}  // namespace vorn
