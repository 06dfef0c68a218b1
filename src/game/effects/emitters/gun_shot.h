#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// Flies straight until it leaves the screen or hits a target. It needs a collider.
class MoveBullet : public BaseEffect {
    COMPONENT(MoveBullet, BaseEffect)

    /// A second chance to hit when the boxes do not touch; both points are in the world.
    using calculateHitting = Callback<bool(Vec3 target_point, Vec3 bullet_point)>;
    using resultCalculateHitting = Callback<void(Ref<Object> target, Vec3 bullet_forward)>;

    bool used_cur_pos = false;
    Vec3 start_pos;  // in the world
    Vec3 dir;
    float velocity = 0.f;
    int probability = 100;  // percent of flights that can hit
    std::vector<Ref<Collider>> targets;
    resultCalculateHitting result_callback_func;  // without it nothing is hit
    calculateHitting check_hit_function;

private:
    bool begin() override;
    void advance(float seconds) override;
    bool find_collider_and_camera();
    bool is_on_screen() const;
    Ref<Collider> touched_target() const;

    Ref<Collider> _self_collider;  // when empty, the first below the bullet
    Ref<Camera> _view_camera;      // when empty, the first that sees that collider's layer
    FIELDS(used_cur_pos, start_pos, dir, velocity, probability, targets, _self_collider, _view_camera)

    Vec3 _cur_pos;
    bool _enable_hit = false;
};

/// Fires a pooled bullet from each muzzle, again and again, until it is stopped.
class GunShot : public BaseEffect {
    COMPONENT(GunShot, BaseEffect)

    int hit_probability = 100;
    std::vector<Ref<Collider>> targets;
    std::vector<Ref<Object>> muzzles;
    float shoot_term = 1.f;
    float bullet_velocity = 1.f;
    std::vector<Ref<Object>> inst_particles;  // the bullets
    FIELDS(hit_probability, targets, muzzles, shoot_term, bullet_velocity, inst_particles)

    MoveBullet::resultCalculateHitting result_callback_func;
    MoveBullet::calculateHitting check_hit_function;

    void DoReset() override;

protected:
    /// Whether a volley is due in this frame.
    virtual bool IsCreateBullets(float seconds) { return _cur_nozzle_time.repeat_afresh(seconds, shoot_term); }

private:
    /// Sets up each bullet once, with the gun's chance and speed of that moment.
    bool Preloading() override;
    void init() override;
    bool begin() override;
    void advance(float seconds) override;
    Ref<Object> next_free_bullet();
    void fire(Object& bullet, const Object& muzzle) const;

    Countdown _cur_nozzle_time;
    int _cur_particle = -1;
    bool _preloading = false;
};

}  // namespace vorn
