#pragma once

#include "game/effects/core/tween_effect.h"
#include "game/prelude.h"

namespace vorn {

/// What the tweens of a size have in common.
class SizeTween : public TweenEffect {
    COMPONENT(SizeTween, TweenEffect)

    ENUM(SubState, None = -1, Normal, PingPong, Backward);

    bool donotplay_onPlaying = false;  // a start leaves a running pass alone
    SubState sub_state = SubState::Normal;
    int loop_time = 1;  // passes; 0 or less is endless
    FIELDS(donotplay_onPlaying, sub_state, loop_time)

protected:
    /// Nothing when the tween may not start now.
    std::optional<Ease> curve_to_start() const;
};

/// Tweens the local scale.
class Scaling : public SizeTween {
    COMPONENT(Scaling, SizeTween)

    bool used_cur_scale = false;  // goes on from the present scale, in the time that is left from there
    Vec3 start_scale;
    Vec3 end_scale;
    FIELDS(used_cur_scale, start_scale, end_scale)

    /// The scale last applied.
    Vec3 cur_scale() const { return _cur_scale; }
    void SetStartScale() { apply(0.f); }

private:
    bool begin() override;
    void apply(float factor) override;

    Vec3 _cur_scale;
};

/// Tweens the size of a ground projector, such as a range ring.
class ProjectorScaling : public SizeTween {
    COMPONENT(ProjectorScaling, SizeTween)

    Ref<Projector> projector;
    float start_scale = 0.f;
    float end_scale = 0.f;
    FIELDS(projector, start_scale, end_scale)

    float cur_scale() const { return _cur_scale; }

private:
    bool begin() override;
    void apply(float factor) override;

    float _cur_scale = 0.f;
};

}  // namespace vorn
