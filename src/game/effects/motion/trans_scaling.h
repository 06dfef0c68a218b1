#pragma once

#include "game/effects/core/spin.h"
#include "game/effects/core/tween_effect.h"
#include "game/prelude.h"

namespace vorn {

/// Tweens scale and local position together: once, or out and back.
class TransScaling : public TweenEffect {
    COMPONENT(TransScaling, TweenEffect)

    bool boomerang = false;
    int count_cycle = 1;  // times out and back; 0 or less is endless
    Vec3 start_scale;
    Vec3 end_scale;
    Vec3 start_pos;
    Vec3 end_pos;
    bool forced_camera_forward = false;  // keeps facing the camera
    Ref<Camera> target_camera;           // when empty, the first that sees the object's layer
    FIELDS(boomerang, count_cycle, start_scale, end_scale, start_pos, end_pos, forced_camera_forward, target_camera)

protected:
    struct Route {
        Vec3 from_scale;
        Vec3 from_point;
        Vec3 to_point;
        Space space = Space::local;
    };

    /// Asked at each start.
    virtual Route plan_route() { return {start_scale, start_pos, end_pos}; }
    virtual void turn(float factor);

private:
    bool begin() override;
    void apply(float factor) override;

    Route route_;
};

/// It also spins. Unless `rot_info.forced_camera_forward` resets it, each frame's angle adds to the last.
class TransScalingRot : public TransScaling {
    COMPONENT(TransScalingRot, TransScaling)

    using RotInfo = RandomSpin;

    RotInfo rot_info;
    FIELDS(rot_info)

private:
    Route plan_route() override;
    void turn(float factor) override;
};

/// In the world, with a turn between two sets of angles unless it faces the camera.
class TransScalingRotWorld : public TransScaling {
    COMPONENT(TransScalingRotWorld, TransScaling)

    Vec3 start_eular;
    Vec3 end_eular;
    FIELDS(start_eular, end_eular)

private:
    Route plan_route() override { return {start_scale, start_pos, end_pos, Space::world}; }
    void turn(float factor) override;
};

/// In the world, from the present place or size if wanted.
class TransScalingWorld : public TransScaling {
    COMPONENT(TransScalingWorld, TransScaling)

    bool used_cur_pos = false;
    bool used_cur_scale = false;
    FIELDS(used_cur_pos, used_cur_scale)

private:
    Route plan_route() override;
};

/// Its points are offsets from where it stands at the start.
class DeltaTransScaling : public TransScaling {
    COMPONENT(DeltaTransScaling, TransScaling)

private:
    Route plan_route() override;
};

}  // namespace vorn
