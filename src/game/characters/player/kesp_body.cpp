/*
 * Builds a visible body from costume pieces and a weapon, and keeps it on the animated rigs. A
 * piece names its kind, the matching rig pivot leads to an attach point, and the piece is mounted
 * there. Each update copies the rig bones to the points first, then adds the extra spine and
 * pelvis turns. Taking a weapon switches the arm rig, so the muzzle effects wait for the next
 * update. assemble() must come before pieces or weapons, because both are placed through the links
 * it makes.
 */
#include "game/characters/player/kesp_body.h"

#include "engine/animation/animator.h"
#include "game/characters/player/kesp_weapon.h"
#include "game/effects/core/materials.h"
#include "game/foundation/platform/env_info.h"

namespace vorn {

REGISTER_COMPONENT(KespLowbody)
REGISTER_COMPONENT(KespBody)

namespace {

using KIND = KespParts::KIND;

/// Hangs a piece or a weapon under `holder`, in place of what the attach point had.
void mount(KespParts& piece, KespParts& point, Object& holder) {
    // A point holds one piece: whatever it had is destroyed, so wearing a second helmet removes
    // the first.
    if (point.attacked_kesp) destroy(point.attacked_kesp->object());
    point.attacked_kesp = piece;
    piece.object().set_parent(holder, Space::local);
    // The piece drops its own offset, turn and scale, and so sits exactly on its holder.
    piece.object().set_local_position({});
    piece.object().set_local_euler({});
    piece.object().set_local_scale(1.f);
    reveal_hidden_enemies(piece.object());
}

void add_rotation(Ref<KespParts> point, Vec3 degrees) {
    if (point) point->object().set_local_euler(point->object().local_euler() + degrees);
}

}  // namespace

void KespBody::assemble(const KespArmParts::callbackShot& on_shot) {
    // Without an EnvInfo the layer keeps its default of 0.
    if (const Ref<EnvInfo> cameras = EnvInfo::Instance()) _visual_layer = cameras->GetLayer(EnvInfo::MAIN);
    if (!_kesp_parts_list) _kesp_parts_list = object().get<KespPartsList>();
    linkParts();
    if (!arm) return;
    arm->setCallback(on_shot);
    // The rigs must be linked by now, since taking one up redirects the attach points through
    // those links.
    arm->setCurArmAni(KespArms::ANI_KIND::PISTOL);
}

void KespBody::linkParts() {
    if (arm) {
        // Hides all rigs; one is shown again when setCurArmAni picks it.
        arm->init();
        arm->initLink(attach_parts);
    }
    lowbody->initLink(attach_parts);
    _pelvis_parts = KespParts::search(attach_parts, KIND::PELVIS);
    _spine_parts = KespParts::search(attach_parts, KIND::SPINE);
    _head_parts = KespParts::search(attach_parts, KIND::HEAD);
    _helmet_parts = KespParts::search(attach_parts, KIND::HELMET);
    attach_root->set_position(lowbody->object().position());
    attach_root->set_rotation(lowbody->object().rotation());
}

void KespBody::updateKespParts() {
    // Every point starts again from its bone, so the extra rotations never add up.
    for (int index = 0; index < std::ssize(attach_parts); ++index) updatePart(index);
    // Runs after the points have taken the new rig's pose, so that the muzzle position read here
    // belongs to the weapon as it is now held. The flag makes it happen once per weapon change.
    if (std::exchange(refresh_WEAPON_COMPONENT, false)) move_muzzle_effects();
    add_rotation(_spine_parts, _spine_rot);
    // The arm rig's torso matters just while a spine piece is worn, as the objects moved here
    // carry that piece.
    if (_spine_parts && _spine_vx_parts && arm) follow_arm_rig();
    add_rotation(_pelvis_parts, _pelvis_rot);
}

void KespBody::updatePart(int index) {
    // A point without a pivot keeps its last pose.
    const Ref<KespParts> point = attach_parts.at(index);
    if (point && point->connect_link) follow_pivot(point->object(), point->connect_link->object());
}

// Works in world space, so a point need not share its pivot's parent. That is why parents come
// first in `attach_parts`: moving a parent later would drag its children off their bones.
void KespBody::follow_pivot(Object& point, const Object& pivot) {
    point.set_position(pivot.position());
    point.set_rotation(pivot.rotation());
}

void KespBody::move_muzzle_effects() {
    arm->MoveCurArmComponentsPivotToConnectLink();
    const Ref<Object> effects = arm->cur_arm()->Components.pivot;
    // The effects hang at the hand's attach point, but muzzles differ in place, so they are set on
    // this weapon's own. A weapon without a muzzle leaves them where they are.
    if (effects && _cur_main_weapon->muzzle) effects->set_position(_cur_main_weapon->muzzle->position());
}

void KespBody::follow_arm_rig() {
    const KespArmParts& rig = *arm->cur_arm();
    body_default_vx->set_local_position(arm->cur_arm_local_position());
    body_for_ani_vx->set_local_position(rig.body_for_ani->local_position());
    // Assigned, not added to the last value: a torso at 10 degrees with a forced 5 gives 15 in
    // each frame.
    body_for_ani_vx->set_local_euler(rig.body_for_ani->local_euler() + arm->forcely_body_rot());
    _spine_vx_parts->object().set_local_position(rig.body_spine->local_position());
}

bool KespBody::tryCreate_N_AttachPartKind(Ref<KespParts> piece_template) {
    if (!piece_template) return false;
    const Ref<KespParts> piece = instantiate(piece_template);
    if (!attachPart(piece)) {
        // The copy exists before it is known whether a point will take it, so a refused one has to
        // be destroyed here.
        destroy(piece->object());
        return false;
    }
    piece->object().set_layer_recursively(_visual_layer);
    return true;
}

bool KespBody::tryCreate_N_AttachPartKind(std::string_view tag) {
    return _kesp_parts_list && tryCreate_N_AttachPartKind(_kesp_parts_list->searchPartsByTag(tag));
}

// The way leads from the piece's kind to a pivot of the rig and on to the linked point. Arm and
// weapon pieces are looked up in the current arm rig. The result is null when the rig lacks that
// kind or its pivot has no link.
Ref<KespParts> KespBody::attach_point_for(const KespParts& piece) const {
    using Side = KespParts::ATTACK_PART;
    Ref<KespParts> pivot;
    if (piece.attach_part == Side::LOWBODY || piece.attach_part == Side::UPBODY) {
        pivot = lowbody->searchPartsPivot(piece.kind);
    } else if (arm && (piece.attach_part == Side::ARM || piece.attach_part == Side::WEAPON)) {
        pivot = arm->searchPartsPivot(piece.kind);
    }
    return pivot ? pivot->connect_link : nullptr;
}

bool KespBody::attachPart(Ref<KespParts> piece) {
    const Ref<KespParts> point = attach_point_for(*piece);
    if (!point) return false;
    const bool is_spine = point->kind == KIND::SPINE;
    if (is_spine) _spine_vx_parts = piece;
    // The spine piece hangs under the object that follows the arm rig's torso, yet is recorded at
    // the spine point, so the next spine piece still replaces it.
    mount(*piece, *point, is_spine ? *body_for_ani_vx : point->object());
    return true;
}

void KespBody::setVisiblePart(KIND kind, bool is_show) {
    if (kind != KIND::HEAD) {
        Log::error("[NEED] coding! HidePart <{}", enum_name(kind));
    } else if (_head_parts && _head_parts->attacked_kesp) {
        _head_parts->attacked_kesp->object().set_active(is_show);
    }
}

bool KespBody::CreateAndAttachWeaponToHand(bool is_right, Ref<KespWeapon> weapon_template) {
    if (!is_right || !arm || !arm->is_available_weapon_right()) return false;
    const Ref<KespWeapon> weapon = instantiate(weapon_template);
    attachKespWeaponToRightHand(weapon);
    weapon->object().set_layer_recursively(_visual_layer);
    return true;
}

bool KespBody::attachKespWeaponToRightHand(Ref<KespWeapon> weapon) {
    // Needs a current rig with a linked right pivot; CreateAndAttachWeaponToHand checks this
    // before it calls.
    KespParts& point = *arm->weapon_pivot_right()->connect_link;
    mount(*weapon, point, point.object());
    // The weapon hangs at the attach point and not in the rig, so it stays in place when the rig
    // changes here.
    take_pose_for(*weapon);
    _cur_main_weapon = weapon;
    refresh_WEAPON_COMPONENT = true;
    weapon->initWeapon(_visual_layer);
    weapon->callback_shot_func = {this, &KespBody::callbackWeaponShot};
    return true;
}

void KespBody::take_pose_for(const KespWeapon& weapon) {
    using Grip = KespWeapon::ANI_TYPE;
    switch (weapon.ani_type) {
        // Keeps the current rig and its hold time.
        case Grip::NO_ASSIGN: break;
        case Grip::PISTOL: setToPistol(); break;
        case Grip::ASSULT_RIFLE: setToAssultRifle_0(); break;
        case Grip::SMG: setToSMG(); break;
        case Grip::SHOT_GUN: setToShotGun(); break;
        case Grip::MACHINE_GUN: setToMachineGun(); break;
        case Grip::MINI_MG: setToMINIMG(); break;
        case Grip::FLAME_THROWER: setToFlameThrower(); break;
        case Grip::ROCKET: setToRocket(); break;
        case Grip::LEVER_RIFLE: setToLeverRifle(); break;
    }
}

void KespBody::setToSMG() { Log::error("[NEED] coding: "); }

void KespBody::hold(KespArms::ANI_KIND rig, float hold_time) {
    arm->setCurArmAni(rig);
    arm->setDrawAni();
    _wall_arm_remain_tick = hold_time;
}

void KespBody::shotNow() {
    // Read before the shot, because a weapon change during it would put the new weapon's hold time
    // here.
    _remain_after_shot = _wall_arm_remain_tick;
    // The shot may use up the ammunition and change the weapon; the casing is still the old one's.
    const Ref<KespWeapon> fired = _cur_main_weapon;
    if (arm) arm->shotNow();
    if (fired) fired->shotNow();
}

void KespBody::reloadMagzine() {
    _remain_after_shot = _wall_arm_remain_tick;
    if (arm) arm->reloadMagzine();
    if (_cur_main_weapon) _cur_main_weapon->reloadMagzine();
}

void KespBody::reloadMagzine(float reload_time) {
    _remain_after_shot = _wall_arm_remain_tick;
    if (arm) arm->reloadMagzine(reload_time);
    if (_cur_main_weapon) _cur_main_weapon->reloadMagzine();
}

void KespBody::run_arm_hold(float tick) {
    _remain_after_shot -= tick;
    // Rests at -1 instead of falling on. With a hold of 2 s and ticks of 0.5 s, the fourth tick
    // reaches 0, which already frees the arms to run.
    if (_remain_after_shot < 0.f) _remain_after_shot = -1.f;
}

}  // namespace vorn
