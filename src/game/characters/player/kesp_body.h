#pragma once

#include "game/characters/player/kesp_arms.h"

namespace vorn {

class KespWeapon;
class KespWeponManager;

/// The rig of the legs, pelvis, spine and head.
class KespLowbody : public Component {
    COMPONENT(KespLowbody, Component)

    Ref<Animator> ani;
    std::vector<Ref<KespParts>> parts;
    FIELDS(ani, parts)

    void initLink(std::span<const Ref<KespParts>> attach_points) { KespParts::link(parts, attach_points); }
    Ref<KespParts> searchPartsPivot(KespParts::KIND kind) const { return KespParts::search(parts, kind); }
};

/// A body put together from parts. The rigs are never seen: each frame the attach points copy their bones, and the
/// costume pieces and the weapon that hang under the points follow.
class KespBody : public Component {
    COMPONENT(KespBody, Component)

    Ref<KespLowbody> lowbody;
    Ref<KespArms> arm;  // optional
    Ref<Object> attach_root;
    std::vector<Ref<KespParts>> attach_parts;  // parents first
    Ref<Object> body_default_vx;               // follows the current arm rig
    Ref<Object> body_for_ani_vx;               // holds the spine piece, and follows the rig's torso
    Ref<KespWeponManager> weapon_manager;      // for the test bench; the game's table is the hub's

    void linkParts();
    void updateKespParts();
    void updatePart(int index);

    /// Puts on a copy of a costume piece, in place of the piece of that kind that it wore.
    bool tryCreate_N_AttachPartKind(Ref<KespParts> piece_template);
    bool tryCreate_N_AttachPartKind(std::string_view tag);
    bool attachPart(Ref<KespParts> piece);
    /// Only the head can be hidden.
    void setVisiblePart(KespParts::KIND kind, bool is_show);

    /// Only the right hand can hold a weapon.
    bool CreateAndAttachWeaponToHand(bool is_right, Ref<KespWeapon> weapon_template);
    bool attachKespWeaponToRightHand(Ref<KespWeapon> weapon);
    void setToPistol() { hold(KespArms::ANI_KIND::PISTOL, 1.f); }
    void setToAssultRifle_0() { hold(KespArms::ANI_KIND::ASSULT_RIFLE_0, 1.f); }
    void setToSMG();
    void setToShotGun() { hold(KespArms::ANI_KIND::SHOT_GUN, 1.f); }
    void setToMachineGun() { hold(KespArms::ANI_KIND::MACHINE_GUN, 2.f); }
    void setToMINIMG() { hold(KespArms::ANI_KIND::MINI_GUN, 1.5f); }
    void setToFlameThrower() { hold(KespArms::ANI_KIND::FLAME_TRHOWER, 2.f); }
    void setToRocket() { hold(KespArms::ANI_KIND::ROCKET, 2.f); }
    void setToLeverRifle() { hold(KespArms::ANI_KIND::LEVER_RIFLE, 1.f); }

    void shotNow();
    void reloadMagzine();
    void reloadMagzine(float reload_time);
    /// The arms keep aiming for a while after a shot or a reload.
    void run_arm_hold(float tick);
    bool is_enable_arm_wall_run() const { return _remain_after_shot <= 0.f; }

    Ref<KespParts> helmet_parts() const { return _helmet_parts; }
    Ref<KespParts> spine_parts() const { return _spine_parts; }
    Ref<KespParts> pelvis_parts() const { return _pelvis_parts; }
    Ref<KespWeapon> cur_main_weapon() const { return _cur_main_weapon; }
    /// Degrees on top of the animation.
    void setSpineRot(Vec3 degrees) { _spine_rot = degrees; }
    void setPelvisRot(Vec3 degrees) { _pelvis_rot = degrees; }

protected:
    /// Links the rigs, and takes up the pistol's.
    void assemble(const KespArmParts::callbackShot& on_shot);
    virtual void follow_pivot(Object& point, const Object& pivot);
    virtual void callbackWeaponShot(int /*weapon_uid*/, Ref<KespWeapon> /*weapon*/) {}

    int _visual_layer = 0;
    float _wall_arm_remain_tick = 0.f;  // seconds for which the held weapon keeps the arms aiming
    float _remain_after_shot = -1.f;

private:
    Ref<KespParts> attach_point_for(const KespParts& piece) const;
    void take_pose_for(const KespWeapon& weapon);
    void hold(KespArms::ANI_KIND rig, float hold_time);
    void move_muzzle_effects();
    void follow_arm_rig();

    Ref<KespPartsList> _kesp_parts_list;
    Ref<KespParts> _spine_vx_parts;
    Ref<KespParts> _spine_parts, _pelvis_parts, _head_parts, _helmet_parts;
    Vec3 _spine_rot, _pelvis_rot;
    Ref<KespWeapon> _cur_main_weapon;
    bool refresh_WEAPON_COMPONENT = false;  // the muzzle effects have yet to move to the new weapon

    // The corpse is a copy of the live player, so the links made at run time are listed too.
    FIELDS(lowbody, arm, attach_root, attach_parts, body_default_vx, body_for_ani_vx, weapon_manager, _kesp_parts_list,
           _spine_vx_parts, _spine_parts, _pelvis_parts, _head_parts, _helmet_parts, _spine_rot, _pelvis_rot,
           _cur_main_weapon, _visual_layer)
};

}  // namespace vorn
