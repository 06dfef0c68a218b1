#pragma once

#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

/// Drops an object from a height and squashes it as it lands, stepped by its owner.
class GunBDDropVib : public Component {
    COMPONENT(GunBDDropVib, Component)

    ENUM(ACT, NONE, DROP, VIB, FINISHED);

    Ref<Object> go_vib;
    FIELDS(go_vib)

    bool is_act() const { return _act != ACT::NONE; }
    void setStart(float height, float drop_time, int squashes, float squash_scale, float squash_time);
    void run(float seconds);

private:
    Ticker _ticker;
    ACT _act = ACT::NONE;
    Vec3 _end_coord;
    Vec3 _fin_scale;
    float _max_height = 0.f;
    float _drop_vib_tick = 1.f;
    float _drop_vib_scale = .5f;
    int _drop_vib_count = 4;
};

}  // namespace vorn
