#pragma once

#include "game/combat/bullets/bullet.h"
#include "game/prelude.h"

namespace vorn {

/// Flies at a steady speed to the end of its range.
class DirectFireBullet : public Bullet {
    COMPONENT(DirectFireBullet, Bullet)

    FIRE fire_type() const override { return FIRE::DIRECT; }
    void flyRun(float tick) override;
};

/// A bullet whose hit radius widens from the muzzle to the end of its range.
class WideningBullet : public Bullet {
    COMPONENT(WideningBullet, Bullet)

    float far_check_r;
    FIELDS(far_check_r)

    float GetCheckRange() const override { return _check_r + _cur_f * (far_check_r - _check_r); }

protected:
    explicit WideningBullet(float far_radius) : far_check_r(far_radius) {}

    /// True once the range is used up.
    bool widen_over(float step);

private:
    float _cur_f = 0.f;
};

class DirectExBullet : public WideningBullet {
    COMPONENT(DirectExBullet, WideningBullet)

    DirectExBullet() : WideningBullet(1.f) {}

    FIRE fire_type() const override { return FIRE::DIRECTex; }
    void flyRun(float tick) override;
};

/// A puff of a flamethrower.
class CircleFlameBullet : public WideningBullet {
    COMPONENT(CircleFlameBullet, WideningBullet)

    CircleFlameBullet() : WideningBullet(3.f) {}

    FIRE fire_type() const override { return FIRE::CIRCLE_FLAME; }
    void init(float fly_distance, float v, float max_v, float a, float max_a) override;
    void flyRun(float tick) override;

private:
    float _add_v = 0.f;
};

/// A rocket: it gathers speed, and explodes at the end of its range.
class DirectAccelBullet : public Bullet {
    COMPONENT(DirectAccelBullet, Bullet)

    FIRE fire_type() const override { return FIRE::DIRECT_accel; }
    void init(float fly_distance, float v, float max_v, float a, float max_a) override;
    void flyRun(float tick) override;
    void setCrash() override;

private:
    float _elapsed_time = 0.f;
    Vec3 _start_world_pos;
};

/// Pushed once and then left to the physics. Only a hit ends it.
class RigidbodyBullet : public Bullet {
    COMPONENT(RigidbodyBullet, Bullet)

    Ref<RigidBody> body;
    float force = 2500.f;
    FIELDS(body, force)

    FIRE fire_type() const override { return FIRE::Rigidbody; }
    void init(float fly_distance, float v, float max_v, float a, float max_a) override;
    void flyRun(float) override {}
};

/// Sweeps its collider through everything for a fixed time, and hits every character in it in every frame.
class BoxBullet : public Bullet {
    COMPONENT(BoxBullet, Bullet)

    float life_time = 10.f;
    Ref<BoxCollider> crash_collider;
    FIELDS(life_time, crash_collider)

    FIRE fire_type() const override { return FIRE::DIRECT_BOX; }
    void init(float fly_distance, float v, float max_v, float a, float max_a) override;
    void flyRun(float tick) override;
    void setCrashWith(Ref<GunCh> character, Vec3 impact_point, Vec3 normal) override;
    void setCrashWithBox(Ref<GunBox>, Vec3, Vec3) override {}
    void setCrashWithBD(Ref<GunBD>, Vec3, Vec3) override {}

    void setLifeTick(float seconds) { _remain_life_tick = seconds; }
    /// True when the life has run out.
    bool runLifeTick(float tick);

private:
    float _remain_life_tick = 0.f;
};

}  // namespace vorn
