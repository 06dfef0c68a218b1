#include "game/effects/motion/eff_moving_cube.h"

#include "game/effects/core/particles.h"

namespace vorn {

REGISTER_COMPONENT(EffMovingCube)

void EffMovingCube::setType(CUBE_TYPE type) {
    cube_type = type;
    for (int index = 0; index < std::ssize(go_cube); ++index) set_shown(go_cube[index], index == to_int(type));
}

void EffMovingCube::startNow(float seconds, Vec3 start, Vec3 end, callbackHit on_arrival) {
    _start_coord = start;
    _end_coord = end;
    callback_hit_func = std::move(on_arrival);
    _ticker.setInfoAndStart(seconds);
    object().set_position(start);
}

void EffMovingCube::on_update() {
    if (_ticker.state != Ticker::STATE::RUN) return;
    if (_ticker.runTick(Time::delta())) return callback_hit_func();
    object().set_position(glm::mix(_start_coord, _end_coord, _ticker.f));
}

}  // namespace vorn
