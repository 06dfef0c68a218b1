/*
 * Gives each kind of character the shared ways to walk, aim, carry a weapon and leave play, mostly
 * by passing the work on to parts found on its object. `initFirst` looks those parts up, and
 * `setField` ties the character to a map whose world scale also converts weapon ranges, so ranges
 * need the field first. The `setFinalTarget` overloads hand a goal to the move AI and put the
 * state to MOVE; `runMoveAI` then takes the steps and turns the body. `setToDie` ends this by
 * giving back the bar and marker and signing off from the AI.
 */
#include "game/characters/base/gun_ch.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/ai/ai_manager.h"
#include "game/ai/ground.h"
#include "game/ai/movement/vf_move_ai.h"
#include "game/ai/movement/vf_spread_out.h"
#include "game/combat/weapons/weapon.h"
#include "game/effects/core/materials.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/stage/map/voxel_field.h"
#include "game/ui/bars/prog_bar.h"

namespace vorn {

REGISTER_COMPONENT(CH_PIVOT)
REGISTER_COMPONENT(GunCh)

namespace {

constexpr float BADGE_GAP = .2f;  // between the marker and the bar or top pivot below it

/// The scale that undoes `scale`, on every axis that can be undone.
Vec3 undoing(Vec3 scale) {
    // An axis scaled to almost nothing has no usable reciprocal and keeps 1, so a scale of (2, .5,
    // 0) gives (.5, 2, 1).
    const auto reciprocal = [](float factor) { return std::abs(factor) > .0001f ? 1.f / factor : 1.f; };
    return {reciprocal(scale.x), reciprocal(scale.y), reciprocal(scale.z)};
}

}  // namespace

void GunCh::setSeeRange(float distance) {
    if (distance >= 0.f) {
        _see_range_world = distance;
    } else if (_cur_weapon) {
        // Without a weapon, a negative distance leaves the former range as it was.
        _see_range_world = weapon_range_world();
    }
}

// The weapon's distance is in the field's units: 5 on a field of world scale .2 reaches 1 world
// unit. Only the x scale is read, so the field must be scaled evenly. Callers check for a weapon
// first.
float GunCh::weapon_range_world() const { return _cur_weapon->distance() * _field->object().world_scale().x; }

void GunCh::PushBack(Vec3 /*direction*/, float /*power*/) { Log::error("[NEED] coding!"); }

void GunCh::BlackOut(float /*fainting_time*/) {
    if (!is_die()) Log::error("[NEED] coding!");
}

void GunCh::setUID(int uid) { _uid = uid < 0 ? AiManager::Instance()->getAiUID() : uid; }

// Writes the same `_uid` as `setUID`, so the later of the two calls wins.
void GunCh::setInBDUID(int uid) { _uid = uid < 0 ? AiManager::Instance()->getAiInBDUID() : uid; }

void GunCh::initFirst() {
    // The pivots are gathered just this once; one added to the model later is not found by
    // `getChPivot`.
    initChPivots();
    _collider = object().get<BoxCollider>();
    _move_ai = object().get<VFMoveAI>();
    if (_move_ai) _move_ai->init();
    stats = object().get<GunSTS>();
    // A product of the scale at this moment. After a change of scale it must be worked out again,
    // or hits are tested against the old size.
    calculateRealBulletCrashRange();
    // The camera looks down past the hero's back, so he would hide an enemy that stands close behind him.
    if (_ai_type == GunChDef::AI_TYPE::PLAYER) reveal_hidden_enemies(object());
    if (_ai_type == GunChDef::AI_TYPE::ENEMY) show_through_hero(object());
}

void GunCh::initChPivots() { ch_pivots_arr = object().get_all_in_children<CH_PIVOT>(); }

void GunCh::calculateRealBulletCrashRange() {
    applyed_bullet_crash_r = check_bullet_crash_r * object().world_scale().x;
}

void GunCh::setField(Ref<VoxelField> field, bool no_scale) {
    _field = field;
    // Looked up here as well, so that the field reaches the move AI even if `initFirst` has not
    // run yet.
    if (!_move_ai) _move_ai = object().get<VFMoveAI>();
    if (_move_ai) _move_ai->setVoxelField(field);
    object().set_parent(field->pivot_creatures);
    // Comes after the change of parent, because a local scale of 1 is meant relative to the
    // creatures' pivot.
    if (!no_scale) object().set_local_scale(1.f);
}

Ref<CH_PIVOT> GunCh::getChPivot(CH_PIVOT::TYPE type) const {
    // If two pivots share a type, the first in the list is taken.
    const auto found = std::ranges::find(ch_pivots_arr, type, &CH_PIVOT::type);
    return found == ch_pivots_arr.end() ? nullptr : *found;
}

void GunCh::setCallbackFunc(int code, deldgateCommonCallback hook) {
    _common_callback_code = code;
    _common_callback_func = std::move(hook);
}

bool GunCh::setVFCoordIdx(int x_idx, int z_idx) {
    // Tested before the move, so a refused cell leaves the character where it stood.
    if (!_field->contains(x_idx, z_idx)) return false;
    object().set_position(_field->mapWorldCoord(x_idx, 0, z_idx));
    return true;
}

std::optional<RayHit> GunCh::isCrashedWithRay(const Ray& ray, float max_distance) const {
    return _collider->raycast(ray, max_distance);
}

bool GunCh::setToDie() {
    // Makes dying a one-time step: a second call changes nothing and tells the caller so.
    if (is_die()) return false;
    // Set before the clean-up, so that `is_die` already holds and `isEnableTargetting` already
    // refuses while the character is being signed off. The step on to DIE is not taken here.
    _state = STATE::GOING_DIE;
    returnHpbar3D();
    returnAutoTargetEff();
    pickAll_AI();
    return true;
}

void GunCh::pickAll_AI() {
    // The area is held weakly and may be gone before the character is; then there is nothing to
    // leave.
    if (const auto area = spread_out_area.lock()) area->pickAi(_uid);
    if (const Ref<AiManager> registry = AiManager::Instance()) registry->pickAi(_uid);
}

void GunCh::showHPbar3D() {
    // At the default height the bar sits at 2.2 - .2 = 2.0 and the marker at 2.2.
    if (!pivot_top) badges_.show_bar(object(), height_auto_target - BADGE_GAP, stats->hp().GetRate());
}

void GunCh::showAutoTargetEff() {
    badges_.show_marker(object(),
                        pivot_top ? pivot_top->local_position() + axis::up * BADGE_GAP : axis::up * height_auto_target);
}

void GunCh::updateHpbar3DCameraToFace() { badges_.face_bar_to_camera(); }

void GunCh::fixScaleAutoTargetEff() {
    const Ref<Object> marker = badges_.marker();
    // Only a marker that still hangs on this character is rescaled.
    if (marker && marker->parent() == &object()) {
        const Vec3 undone = undoing(object().world_scale());
        // Its y and z therefore trade places: a world scale of (1, 2, 4) is undone by (1, .5,
        // .25), which the marker takes as (1, .25, .5).
        marker->set_local_scale({undone.x, undone.z, undone.y});  // it lies on its back
    }
}

void GunCh::weaponRun() {
    // `_frame_tick` is only read here, so it must hold this frame's time before the call.
    if (_cur_weapon) _cur_weapon->run(_frame_tick);
}

// Each refusal is logged and changes nothing. A weapon already held is never swapped, and a
// missing pivot is reported even when the character is armed.
GUN_RESULT::WEAPON_INSTALL GunCh::tryInstallWeapon(CH_PIVOT::TYPE pivot_type, Ref<Weapon> weapon) {
    using Result = GUN_RESULT::WEAPON_INSTALL;
    const auto refuse = [&](std::string_view reason, Result result) {
        Log::error("{} : {}, {}", reason, enum_name(pivot_type), object().name());
        return result;
    };
    if (pivot_type == CH_PIVOT::TYPE::UNKNOWN) return refuse("install gun pistoal fail", Result::CANT_SEARCH_PIVOT);
    const Ref<CH_PIVOT> pivot = getChPivot(pivot_type);
    if (!pivot) return refuse("getChPivot fail", Result::CANT_SEARCH_PIVOT);
    if (_cur_weapon) return refuse("_cur_weapon != nulll", Result::ALREADY_WEAPON);
    installWeapon(pivot, weapon);
    return Result::SUCCESS;
}

bool GunCh::installWeapon(Ref<CH_PIVOT> pivot, Ref<Weapon> weapon) {
    // Replaces the weapon unasked; the test for one already held is in `tryInstallWeapon`.
    _cur_weapon = weapon;
    weapon->reset();
    Object& model = weapon->object();
    model.set_parent(pivot->object(), Space::local);
    model.set_local_position({});
    model.set_local_euler({90.f, 0.f, 0.f});
    // Keeps the weapon's size independent of the model's own scale: a model at .5 gives the weapon
    // 2. Scales above the model still apply to it.
    if (_vx) model.set_local_scale(undoing(_vx->local_scale()));
    // Last, so that the pose is chosen with the weapon already in place.
    setInstallAni();
    return true;
}

bool GunCh::isInsideAttackRangeXZ(Ref<GunGo> target) const {
    // Unarmed, nothing is in range; a target exactly at the weapon's range is.
    return _cur_weapon && ground_distance(object().position(), target->object().position()) <= weapon_range_world();
}

bool GunCh::targettingGunChXZ() {
    if (main_target && main_target->isEnableTargetting() && isInsideAttackRangeXZ(main_target)) return true;
    // The new target is not tested in this call, so the answer is false even when one was found.
    // The next call decides whether it can be shot at.
    main_target = AiManager::Instance()->searchGunChNearestEnableTargettingOpponetXZ(this, true);
    return false;
}

bool GunCh::fireCurrentWeaponToTarget(int weapon_code) {
    if (!main_target || !_cur_weapon) return false;
    // The body turns before the shot and stays turned even if `fireNow` then makes none.
    rotateBodyToTargetRightNow(main_target->object().position());
    return fireNow(weapon_code);
}

// Clears the goal only; the state stays as it was, MOVE included.
void GunCh::stopHere() { _move_ai->clearFinalTarget(); }

void GunCh::setFinalTarget(Ref<Object> target, float radius) {
    _move_ai->setFinalTarget(target, radius);
    _state = STATE::MOVE;
}

void GunCh::setFinalTarget(Vec3 position, float radius, int code, ArrivalHook on_arrival) {
    _move_ai->setFinalTarget(position, radius);
    _move_ai->setCallbackArriveFinalTarget(code, std::move(on_arrival));
    _state = STATE::MOVE;
}

void GunCh::setFinalTarget(int cell_idx, Vec3 position, float radius, int code, ArrivalHook on_arrival,
                           Callback<void()> on_other_cell) {
    _move_ai->setFinalTarget(cell_idx, position, radius);
    _move_ai->setCallbackArriveFinalTarget(code, std::move(on_arrival));
    _move_ai->setCallbackArriveOther(std::move(on_other_cell));
    _state = STATE::MOVE;
}

void GunCh::setObstructedCallaback(int code, Callback<void(int code, int obstacle_id)> hook) {
    _move_ai->setCallbackObstructed(code, std::move(hook));
}

void GunCh::setNoGroundCallback(int code, Callback<void(int)> hook) {
    _move_ai->setCallbackNoGround(code, std::move(hook));
}

void GunCh::runMoveAI(float distance) {
    _move_ai->moveRun(distance);
    // Asked after the step, so a character that is no longer moving keeps its facing.
    if (_move_ai->is_moving()) rotateToMoving();
}

void GunCh::rotateToMoving() {
    const Vec3 direction = flattened(_move_ai->getMovingNormalThisFrame());
    // Without movement along the ground there is no direction to face, so the old one is kept.
    if (direction == Vec3()) return;
    object().set_forward(direction);
    updateHpbar3DCameraToFace();
}

void GunCh::rotateBodyToTargetRightNow(Vec3 world_position) {
    object().set_forward(ground_direction(object().position(), world_position));
    updateHpbar3DCameraToFace();
}

}  // namespace vorn
