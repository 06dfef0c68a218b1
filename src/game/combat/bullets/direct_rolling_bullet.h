#pragma once

#include "game/combat/bullets/bullet.h"
#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

class StageLevelInfo;

/// The chariot's bomb: it rolls out, stops, swells and explodes. It is a box too, so that it can be shot down.
class DirectRollingBullet : public Bullet {
    COMPONENT(DirectRollingBullet, Bullet)

    struct BOOM_INFO {
        float BOOM_TIME = 3.f;  // seconds from stopping to exploding
        float SPLASH_RADIUS = 1.f;
        float power = 0.f;
        FIELDS(BOOM_TIME, SPLASH_RADIUS, power)
    };

    BOOM_INFO boom_info;

    FIRE fire_type() const override { return FIRE::DIRECT_ROLLING; }
    /// Registers the box, which must have its level by then.
    void init(float fly_distance, float v, float max_v, float a, float max_a) override;
    void flyRun(float tick) override;
    void setCrash() override { setReadyBoom(); }
    void setCrashWithBox(Ref<GunBox>, Vec3, Vec3) override { setReadyBoom(); }
    void setCrashWithBD(Ref<GunBD>, Vec3, Vec3) override { setReadyBoom(); }

    void setStageLevelInfo_If_null(Ref<StageLevelInfo> level);

private:
    static constexpr float MIN_VELOCITY = .1f;
    static constexpr float ROT_SPEED_F = 360.f;  // degrees per unit of travel
    static constexpr float BOOM_SCALING_FACTOR = .1f;

    Ref<GunBox> gun_box();
    void roll(float tick);
    void setReadyBoom();
    void burn_fuse(float tick);
    void boomNow();

    Ref<Object> _go_vx;
    FIELDS(_go_vx, boom_info)

    Vec3 _rot_vec;
    Ref<GunBox> _gun_box;
    Ticker _ticker;
    float _vib_count = 1.f;
};

}  // namespace vorn
