#pragma once

#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

/// A coloured cube that crosses between two world points and then reports.
class EffMovingCube : public Component {
    COMPONENT(EffMovingCube, Component)

    using callbackHit = Callback<void()>;
    ENUM(CUBE_TYPE, WHITE, RED, GREEN, BLUE, BLACK);

    CUBE_TYPE cube_type = CUBE_TYPE::WHITE;
    std::vector<Ref<Object>> go_cube;  // by type
    FIELDS(cube_type, go_cube)

    void setType(CUBE_TYPE type);
    void startNow(float seconds, Vec3 start, Vec3 end, callbackHit on_arrival);

private:
    void on_update() override;

    callbackHit callback_hit_func;
    Vec3 _start_coord;
    Vec3 _end_coord;
    Ticker _ticker;
};

}  // namespace vorn
