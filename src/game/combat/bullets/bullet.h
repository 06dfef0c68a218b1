#pragma once

#include "game/characters/base/gun_go.h"
#include "game/prelude.h"

namespace vorn {

class GunBD;
class GunBox;
class GunCh;

struct GPT {
    /// HP is the damage, SPLASH_RADIUS the reach of a blast, SLOW a factor on the player's speed.
    ENUM(POWER, UNKNOWN = -1, HP, SPLASH_RADIUS, SLOW);
};

/// The base of every projectile. A shooter gets a copy from the WeaponManager, places it, gives it its owner and
/// powers and calls `init`; from then on the manager flies it.
class Bullet : public Component {
    COMPONENT(Bullet, Component)

    ENUM(WHAT, None = -1, Bullet, Arrow, Magic, BOMB, Stone, CannonBall, Rolling_BOMB, FLAMETHROWER);
    ENUM(FIRE, UNKNOWN = -1, DIRECT, LIKE_ARROW, LIKE_STONE_ARC_FLY, FRAMMENWEFER, CIRCLE_FLAME, DIRECTex,
         DIRECT_ROLLING, DIRECT_BOX, STONE_DIRECT, DIRECT_accel, Rigidbody, CROSSBOW);
    /// NONE counts as flying.
    ENUM(ACT, NONE, FLYING, CRASH, ARRIVED_TARGET_POS, DISAPPEARING, LIFE_OVER);

    struct MOVE {
        float velocity = 0.f;
        float max_velocity = 1.f;
        float accelate = 0.f;
        float max_accelate = 1.f;

        void setInfo(float v, float max_v, float a, float max_a) { *this = {v, max_v, a, max_a}; }
        void resetAll() { velocity = accelate = 0.f; }
        void setVelociy(float v) { velocity = std::min(v, max_velocity); }
    };

    struct POWER {
        ENUM(TYPE, FLT, ITG);

        GPT::POWER power_type = GPT::POWER::UNKNOWN;
        TYPE type = TYPE::FLT;
        int itg = 0;
        float flt = 0.f;
        FIELDS(power_type, type, itg, flt)
    };

    struct TARGET_INFO {
        Ref<GunGo> target_gun_go;
        Ref<GunGo> owner_gun_go;
        GunGo::HOSTILE owner_hostile = GunGo::HOSTILE::UNKNOWN;
    };

    /// The character is empty for an explosion at a point, the building for a wall or the edge of the map.
    using delegateCrashWith = Callback<void(Ref<Bullet>, Ref<GunCh>, Vec3 impact_point, Vec3 normal)>;
    using delegateCrashWithBD = Callback<void(Ref<Bullet>, Ref<GunBD>, Vec3 impact_point, Vec3 normal)>;
    using delegateCrashWithBox = Callback<void(Ref<Bullet>, Ref<GunBox>, Vec3 impact_point, Vec3 normal)>;

    WHAT what = WHAT::Bullet;
    Ref<Object> crash_effect_ch;  // optional templates, made where the bullet hits
    Ref<Object> crash_effect_box;
    Ref<Object> crash_effect_bd;
    int sound_fire_idx = -1;
    std::vector<POWER> power;  // never grows: a definition lists every power that a shooter sets
    delegateCrashWith callback_crash_with;
    delegateCrashWithBD callback_crash_with_bd;
    delegateCrashWithBox callback_crash_with_box;

    virtual FIRE fire_type() const { return FIRE::UNKNOWN; }
    /// Starts the flight. The kinds that fly to a point ignore the distance.
    virtual void init(float fly_distance, float v, float max_v, float a, float max_a);
    virtual void flyRun(float tick) = 0;
    /// Where the projectile is seen, and so where it hits.
    virtual Vec3 getRealCurWorldPos() const { return object().position(); }
    virtual float GetCheckRange() const { return _check_r; }

    /// Ends the flight without a hit.
    virtual void setCrash();
    virtual void setCrashWith(Ref<GunCh> character, Vec3 impact_point, Vec3 normal);
    virtual void setCrashWithBox(Ref<GunBox> box, Vec3 impact_point, Vec3 normal);
    virtual void setCrashWithBD(Ref<GunBD> building, Vec3 impact_point, Vec3 normal);

    void setTargetType(Ref<GunGo> owner, Ref<GunGo> target);
    Ref<GunGo> owner() const { return _target_info.owner_gun_go; }
    Ref<GunGo> main_target() const { return _target_info.target_gun_go; }
    GunGo::HOSTILE owner_hostile() const { return _target_info.owner_hostile; }

    /// False when the list has no entry of that kind.
    bool setPower(GPT::POWER kind, float flt, int itg = 0);
    std::optional<POWER> getPower(GPT::POWER kind) const;
    /// Nothing for a bullet that hits a single target.
    std::optional<float> GetSplashRange() const;

    void setLifeOver() { _act = ACT::LIFE_OVER; }
    void SetNoCheckCrash() { _no_check_crash = true; }
    bool no_check_crash() const { return _no_check_crash; }
    void setKindUID(int uid) { _kind_uid = uid; }
    int kind_uid() const { return _kind_uid; }
    const std::string& bullet_tag() const { return _bullet_tag; }
    ACT act() const { return _act; }

protected:
    void initInfo(float fly_distance, float v, float max_v, float a, float max_a);
    void directFlyToFront(float tick) { advance(_move.velocity * tick); }
    void advance(float step);
    /// The share of the flight distance that lies behind; above 1 once it is used up, and for a distance of 0.
    float progress() const;
    /// Reports a blast at a point, through the character hook.
    void explode_at(Vec3 point) { setCrashWith(nullptr, point, object().up()); }
    void createCrashedEff(Ref<Object> effect) const;

    float _check_r = 0.f;  // added to the target's own radius
    MOVE _move;
    ACT _act = ACT::NONE;
    float _cur_distance = 0.f;
    float _full_distance = 0.f;

private:
    void crash_showing(Ref<Object> effect);

    int _kind_uid = -1;
    std::string _bullet_tag;
    TARGET_INFO _target_info;
    bool _no_check_crash = false;
    FIELDS(what, crash_effect_ch, crash_effect_box, crash_effect_bd, sound_fire_idx, _kind_uid, _bullet_tag, _check_r,
           power)
};

}  // namespace vorn
