#pragma once

#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

/// A thumb that slides from the centre of a stick the way the player should push it, rests, and starts again.
class ThumbHint : public Component {
    COMPONENT(ThumbHint, Component)

    ENUM(ACT, None = 0, Move = 1, Stay = 2);
    static constexpr float z_value = -1.f;

    float stay_time = 2.f;
    Ref<ParticleSystem> template_stay_particle;  // optional
    FIELDS(stay_time, template_stay_particle)

    ACT act() const { return _act; }
    Ref<Object> target() const { return _target; }

    /// In a fixed direction on the screen.
    bool Show(Vec3 start_pos_2d, Vec3 direction, float max_radius);
    /// The way from one object to another, as the main camera sees it. The thumb hides when the target goes.
    bool Show(Ref<Object> center_ui, Ref<Object> start_3d, Ref<Object> target_3d, float max_radius);
    /// The way from an object to a world position.
    bool Show(Ref<Object> center_ui, Ref<Object> start_3d, Vec3 target_pos, float max_radius);
    /// Again, as the last time.
    void Show();
    void Hide();

private:
    void on_update() override;
    /// False while play is not on the screen.
    bool keepToPlay();
    void refreshDir();
    void setMove();
    void keepSlideOnScreen();
    void setStay();

    ACT _act = ACT::None;
    Ticker _ticker;
    Vec3 _a_pos;
    Vec3 _dir;
    float _radius = 0.f;
    bool without_target = true;
    bool _is_in_play = true;
    Ref<Object> _center_ui;
    Ref<Object> _start_3d;
    Ref<Object> _target;
    Vec3 _target_pos;
    Ref<ParticleSystem> _stay_particle;
};

}  // namespace vorn
