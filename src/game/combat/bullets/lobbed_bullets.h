#pragma once

#include "game/combat/bullets/bullet.h"
#include "game/prelude.h"

namespace vorn {

class ProjectorScaling;

/// A projectile sent to a point, where it lies for a while. The root travels in a line; the visual below it rises,
/// falls and turns.
class LobbedBullet : public Bullet {
    COMPONENT(LobbedBullet, Bullet)

    float disappear_tick = 1.f;  // seconds that it stays after arriving
    float disappear_v = 1.f;     // how fast a shell sinks meanwhile
    float height_factor;         // peak height gained per unit of ground distance

    void flyRun(float tick) override;
    Vec3 getRealCurWorldPos() const override { return _go_vx->position(); }
    void runDisappear(float tick);

protected:
    explicit LobbedBullet(float rise_per_unit = 0.f) : height_factor(rise_per_unit) {}

    /// Drops the root to the target's height and leaves the visual where the shot started.
    void start_arc(Vec3 target, float end_height);
    /// Of a sine arc through the start, peak and end heights.
    float arc_height(float fraction) const;
    void pose_visual(float height, float pitch);

    Ref<Object> _go_vx;
    Vec3 _target_coord_in_world;
    float _start_height_in_local = 0.f;

private:
    /// One frame in the air, after the root has moved on.
    virtual void fly(float tick) = 0;
    virtual void on_landed() {}
    virtual void linger(float /*tick*/) {}

    float _max_height_in_local = 0.f;
    float _end_height_in_local = 0.f;
    FIELDS(_go_vx, disappear_tick, disappear_v, height_factor)
};

/// A turret's spinning shot. It hits nothing on its way and bursts on the ring that warned of it.
class ShellBullet : public LobbedBullet {
    COMPONENT(ShellBullet, LobbedBullet)

    void init(float fly_distance, float v, float max_v, float a, float max_a) override;
    void setTargetRangeEff(Ref<ProjectorScaling> ring) { _inst_target_range = ring; }

protected:
    using LobbedBullet::LobbedBullet;

    void spin(float tick);
    void burst_at(Vec3 point);

private:
    static constexpr float rot_speed_f = 360.f;  // degrees per unit of travel

    void on_landed() override;
    void linger(float tick) override;

    Vec3 _rot_vec;
    Ref<ProjectorScaling> _inst_target_range;
};

/// A cannon ball.
class RotDirectFireBullet : public ShellBullet {
    COMPONENT(RotDirectFireBullet, ShellBullet)

    RotDirectFireBullet() : ShellBullet(0.f) {}

    FIRE fire_type() const override { return FIRE::STONE_DIRECT; }
    Vec3 getRealCurWorldPos() const override { return object().position(); }
    void setFire(Vec3 target, Ref<ProjectorScaling> ring);

private:
    void fly(float tick) override;
};

/// A catapult's stone.
class ArcFireBullet : public ShellBullet {
    COMPONENT(ArcFireBullet, ShellBullet)

    ArcFireBullet() : ShellBullet(.3f) {}

    FIRE fire_type() const override { return FIRE::LIKE_STONE_ARC_FLY; }
    void setArcFire(Vec3 target, Ref<ProjectorScaling> ring);

private:
    void fly(float tick) override;
};

/// An archer's arrow. It hurts only what it meets on its way.
class HighAngleFireBullet : public LobbedBullet {
    COMPONENT(HighAngleFireBullet, LobbedBullet)

    HighAngleFireBullet() : LobbedBullet(.2f) {}

    FIRE fire_type() const override { return FIRE::LIKE_ARROW; }
    void setArcFire(Vec3 target) { start_arc(target, target.y); }

private:
    void fly(float tick) override;
};

/// A bolt that flies level for half of its way and then dips to the ground.
class CrossbowBullet : public LobbedBullet {
    COMPONENT(CrossbowBullet, LobbedBullet)

    FIRE fire_type() const override { return FIRE::CROSSBOW; }
    void setCrashWithBD(Ref<GunBD> building, Vec3 impact_point, Vec3 normal) override;
    void setArcFire(Vec3 target) { start_arc(target, 0.f); }

private:
    void fly(float tick) override;
};

}  // namespace vorn
