#pragma once

#include "game/ai/ground.h"
#include "game/prelude.h"

namespace vorn {

class AiManager;
class Bullet;
class BoxBullet;
class GunBox;

/// Tests one frame's move of one bullet against characters, boxes and the map, in that order, and tells the bullet of
/// the first hit.
class BulletHitTest {
public:
    /// The move runs from `start` to where the bullet is now.
    BulletHitTest(Bullet& bullet, Vec3 start);

    void run();

private:
    bool searchGunCh();
    bool searchBox();
    bool searchBuildingOrObjects();
    void DamageBox(const BoxBullet& sweeper);
    std::optional<Vec3> cast_at(const GunBox& box);

    Bullet& bullet_;
    AiManager& registry_;
    GroundSweep sweep_;
    Vec3 _bullet_dir_normalized;
    float radius_;
};

}  // namespace vorn
