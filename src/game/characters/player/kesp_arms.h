#pragma once

#include "engine/animation/animation_clip.h"
#include "game/characters/player/kesp_parts.h"

namespace vorn {

class KespArmParts;

/// The arm rigs, one for each way of holding a weapon. Exactly one is shown at a time.
class KespArms : public Component {
    COMPONENT(KespArms, Component)

    ENUM(ANI_KIND, UNKNOWN = -1, PISTOL, ASSULT_RIFLE_0, SHOT_GUN, MACHINE_GUN, FLAME_TRHOWER, ROCKET, LEVER_RIFLE,
         MINI_GUN, MAX);
    using ShotHook = Callback<void(ANI_KIND kind, Vec3 world_point, Vec3 world_forward)>;

    std::vector<Ref<KespArmParts>> arms;  // in the order of ANI_KIND

    /// Hides every rig.
    void init();
    void initLink(std::span<const Ref<KespParts>> attach_points);
    void setCallback(const ShotHook& hook);
    bool setCurArmAni(ANI_KIND kind);
    void MoveCurArmComponentsPivotToConnectLink();

    Ref<KespArmParts> cur_arm() const { return _cur_arm; }
    Ref<KespParts> searchPartsPivot(KespParts::KIND kind) const;
    Ref<KespParts> weapon_pivot_right() const;
    Ref<KespParts> weapon_pivot_left() const;
    bool is_available_weapon_right() const;
    bool is_available_weapon_left() const;
    Vec3 forcely_body_rot() const;
    Vec3 cur_arm_local_position() const;

    void setDrawAni();
    void shotNow();
    void reloadMagzine();
    /// Plays the reload so that it takes that many seconds.
    void reloadMagzine(float reload_time);
    void resetNow() { set_animated(true); }
    bool setToDie() { return set_animated(false); }
    bool setToIdle() { return set_run_blend(0.f); }
    bool setToWalk() { return set_run_blend(0.f); }
    bool setToRun() { return set_run_blend(.5f); }

private:
    // Both are false while there is no current rig.
    bool set_animated(bool animated);
    bool set_run_blend(float blend);

    ANI_KIND _cur_ani_kind = ANI_KIND::UNKNOWN;
    Ref<KespArmParts> _cur_arm;
    /// Measured at the first reload, for all rigs: keep their reload clips equally long.
    std::vector<Asset<AnimationClip>> reload_clips;
    float total_time_reload_clips = 0.f;

    // The corpse is a copy of the live player, so it needs the current rig.
    FIELDS(arms, _cur_ani_kind, _cur_arm)
};

/// One arm rig, with its muzzle effects.
class KespArmParts : public Component {
    COMPONENT(KespArmParts, Component)

    using callbackShot = KespArms::ShotHook;
    static constexpr int RIGHT = 0, LEFT = 1;

    struct components {
        bool use_this_commponents = false;
        Ref<Object> pivot;  // holds the effects; a direct child of a weapon pivot
        bool useMuzzleflash = false;
        Ref<SpriteRenderer> sideMuzzle, topMuzzle, frontMuzzle;
        std::vector<SpriteName> muzzleflashSideSprites;
        bool useLightFlash = false;
        Ref<Light> lightFlash;
        bool playSmoke = false;
        Ref<ParticleSystem> smokeParticles;
        bool playSparks = false;
        Ref<ParticleSystem> sparkParticles;
        FIELDS(use_this_commponents, pivot, useMuzzleflash, sideMuzzle, topMuzzle, frontMuzzle, muzzleflashSideSprites,
               useLightFlash, lightFlash, playSmoke, smokeParticles, playSparks, sparkParticles)
    };

    callbackShot callback_shot_func;
    Ref<Animator> ani;
    KespArms::ANI_KIND ani_kind = KespArms::ANI_KIND::UNKNOWN;
    std::vector<Ref<KespParts>> parts;
    components Components;
    Ref<Object> shot_coord_go;  // shots leave here, along its forward
    Ref<Object> body_for_ani;   // the torso copies its local pose
    Ref<Object> body_spine;     // the spine piece copies its local position
    Vec3 forcely_body_rot;      // added to the torso's pose
    FIELDS(ani, ani_kind, parts, Components, shot_coord_go, body_for_ani, body_spine, forcely_body_rot)

    void init() { hide(); }
    void hide();
    void initLink(std::span<const Ref<KespParts>> attach_points);
    Ref<KespParts> searchPartsPivot(KespParts::KIND kind) const { return KespParts::search(parts, kind); }
    Ref<KespParts> weapon_pivot_right() const { return weapon_pivot[RIGHT]; }
    Ref<KespParts> weapon_pivot_left() const { return weapon_pivot[LEFT]; }

    /// Hangs the muzzle effects where the weapon model hangs.
    void MoveComponentsPivotToConnectLink();
    /// Flashes, and reports the shot.
    void shotEffectNow();
    void stopEffectNow();
    bool is_flame_thrower() const { return ani_kind == KespArms::ANI_KIND::FLAME_TRHOWER; }

private:
    Routine muzzle_flash();
    void show_flash(bool shown);

    std::array<Ref<KespParts>, 2> weapon_pivot;
    bool _already_moved_componets_pivot = false;
};

}  // namespace vorn
