/*
 * Turns the siege turrets into foes that shell the ground around the player. The search picks a
 * random free point near the player, the warning puts a ring there, and the launch hands both
 * point and ring to the shell. _inst_target_range holds the ring between warning and launch, so
 * whichever step ends that span must also deal with the ring.
 */
#include "game/combat/turrets/stage_turrets.h"

#include "game/ai/ground.h"
#include "game/combat/bullets/lobbed_bullets.h"
#include "game/combat/range_ring.h"
#include "game/combat/weapons/just_shot_info.h"
#include "game/foundation/util/content_guard.h"
#include "game/stage/map/voxel_field.h"

namespace vorn {

template <class Turret>
void Bombarding<Turret>::init(int uid, Ref<VoxelField> field) {
    Turret::init(uid, field);
    this->join_stage();
}

template <class Turret>
void Bombarding<Turret>::goDie(int, float, int) {
    // A turret that dies while it warns has no shell to take the ring, so the ring goes with it.
    destroyTargetRangeEff();
    this->break_apart();
}

template <class Turret>
bool Bombarding<Turret>::searchTarget() {
    if (!this->_main_target) return false;

    Vec3 point = this->_main_target->object().position();
    if (random_target_range > Turret::negligible) {
        // The two offsets are drawn separately, so the points fill a square about the player, not
        // a circle.
        point.x += Rng::real(-random_target_range, random_target_range);
        point.z += Rng::real(-random_target_range, random_target_range);
    }

    const Weapon& weapon = *this->shot_info;
    const Vec3 origin = this->object().position();
    const Vec3 direction = ground_direction(origin, point);
    const float distance = ground_distance(origin, point);
    if (distance < weapon.near_distance()) {
        // Pushes a point that is too close outward along the same line, so direction stays right.
        // With a near distance of 3 and a point 2 away, it moves out by 1.
        point += direction * (weapon.near_distance() - distance);
    } else if (distance > weapon.distance()) {
        return false;
    }

    this->_last_target_coord = point;
    this->_last_target_forward = direction;
    // A point on occupied ground fails the search. The idle state asks again on its next step and
    // draws another point.
    return IsFieldEmpty(point);
}

template <class Turret>
bool Bombarding<Turret>::IsFieldEmpty(Vec3 world_point) {
    int x = 0, z = 0, id = GMap::OUT;
    VoxelFieldManager::cur_field()->getMapXYInfoByWorld(world_point.x, world_point.y, world_point.z, x, z, id);
    return id == GMap::EMPTY;
}

template <class Turret>
void Bombarding<Turret>::showTargetOnFloor() {
    // This moves the state on, perhaps straight past the warning, but the shot itself comes in a
    // later step, so the ring is there in time.
    Turret::showTargetOnFloor();
    showTargetRangeEff(splash_damage_range, this->_last_target_coord);
}

template <class Turret>
void Bombarding<Turret>::showTargetRangeEff(float range, Vec3 world_point) {
    const Ref<ProjectorScaling> ring = show_range_ring(this->target_range_template, world_point, range);
    if (!ring) return;
    destroyTargetRangeEff();  // one that no shell took over would stay on the floor for good
    _inst_target_range = ring;
}

template <class Turret>
void Bombarding<Turret>::destroyTargetRangeEff() {
    dismiss_range_ring(_inst_target_range);
}

template <class Turret>
bool Bombarding<Turret>::charge(Ref<Bullet> shell) {
    if (!shell) return false;
    shell->setPower(GPT::POWER::HP, this->getPower());
    shell->setPower(GPT::POWER::SPLASH_RADIUS, splash_damage_range);
    // The shell was given the ring before this call. Letting go of it here keeps a later warning
    // or death from removing the ring under a shell in flight. Without a shell the ring is kept,
    // for those two to clear away.
    _inst_target_range = nullptr;
    return true;
}

// The template bodies are in this file only, so a further kind of turret needs a line here and its
// extern twin in the header.
template class Bombarding<GBDGunTower>;
template class Bombarding<GDBCaptapult>;

REGISTER_COMPONENT(VornCannonTower)
REGISTER_COMPONENT(VornCaptapult)

void VornCannonTower::check_content(ContentCheck& check) const {
    check.refers(go_shot_pivot, "go_shot_pivot");
    check.refers(shot_info, "shot_info");
    if (shot_info) check.refers_to_a<RotDirectFireBullet>(shot_info->bullet_templates, "shot_info", "its bullet");
}

bool VornCannonTower::fireGunTower() {
    const Ref<Bullet> ball = load_shell(go_shot_pivot->position(), _main_target);
    if (const auto shell = content_as<RotDirectFireBullet>(ball, "the bullet of shot_info", object()))
        shell->setFire(_last_target_coord, _inst_target_range);
    return charge(ball);
}

}  // namespace vorn
