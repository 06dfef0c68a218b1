#pragma once

#include "game/prelude.h"

namespace vorn {

class GunAni;
class GunCh;

/// The whole-body moves of a character that is animated by code, through the GunAni on its object.
class WalkingBody {
public:
    ENUM(MOVE_STYLE, LEG_MAN, WALK_ZOM, NIMBLE_WALK);
    using AniFinishHook = Callback<void(int code)>;

    MOVE_STYLE move_style = MOVE_STYLE::NIMBLE_WALK;
    float walk_ani_speed = 1.f;  // of the two zombie walks

    /// Called when the death scatter or a swing of both arms has ended.
    virtual void callbackAniFinish(int code) = 0;

    /// Stands at rest, unless dying or dead.
    void setGoIDLE();
    /// The walk of `move_style`.
    void setZombieWalk();
    void setZombieWalk(float ani_speed);
    void setToPistolFront();

    void swingLargeRightArm(bool forced, AniFinishHook on_finish, int code);
    void swingLargeLeftArm(bool forced, AniFinishHook on_finish, int code);
    void swingLargeArmBothSide(bool forced);

    void joltPistol(float power);
    void joltAttackedLeftShoulder(float power);
    void joltAttackedRightShoulder(float power);
    void joltAttackedUpBody(float power);

protected:
    explicit WalkingBody(GunCh& character) : character_(character) {}
    ~WalkingBody() = default;

    void init_animator();
    /// The stance for the installed weapon.
    void take_weapon_pose();
    /// Makes the end of the next death motion call `callbackAniFinish`.
    void await_death_motion();

    Ref<GunAni> _gun_ani;

private:
    AniFinishHook own_finish_hook();

    GunCh& character_;
};

}  // namespace vorn
