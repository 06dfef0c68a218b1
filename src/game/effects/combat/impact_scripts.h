#pragma once

#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

/// A one-shot effect that removes itself.
class GunImpactScript : public Component {
    COMPONENT(GunImpactScript, Component)

    float life_time = 10.f;
    FIELDS(life_time)

protected:
    void on_start() override;
};

/// The same with a flash of light.
class GunExplosionScript : public GunImpactScript {
    COMPONENT(GunExplosionScript, GunImpactScript)

    Ref<Light> lightFlash;  // optional
    float lightDuration = .2f;
    FIELDS(lightFlash, lightDuration)

private:
    void on_start() override;
};

/// A ring on the ground that widens while its projector moves from one height to another.
class GunEffBottom : public Component {
    COMPONENT(GunEffBottom, Component)

    ENUM(ACT, CANNOT_USED = -99, NONE = -1, RUN, ENLARGE, FINISHED);
    ENUM(ACT_STYLE, JUST_ENLARGE);

    void init();
    void startJustEnlarge(float seconds, bool use_sine, Vec3 local_point, float start_size, float end_size,
                          float start_height, float end_height);
    void offNow() { object().set_active(false); }

private:
    enum { START, END };

    void on_update() override;
    void show_at(float progress);

    Ref<Projector> _projector;
    Ticker _ticker;
    std::array<float, 2> _size{0.f, 1.f};
    std::array<float, 2> _fade{1.f, 0.f};
    float _act_size = 0.f;  // end size - start size
    float _act_fade = 0.f;  // end height - start height
    ACT _act = ACT::NONE;
    ACT_STYLE _act_style = ACT_STYLE::JUST_ENLARGE;
};

}  // namespace vorn
