#pragma once

#include "game/prelude.h"

namespace vorn {

/// The wheels of a chariot.
class GBDCarStyle : public Component {
    COMPONENT(GBDCarStyle, Component)

    float tire_rot_speed = 1.f;  // degrees a second
    std::vector<Ref<Object>> front_tires;
    std::vector<Ref<Object>> back_tires;
    FIELDS(tire_rot_speed, front_tires, back_tires)

    void runForward(float tick);
    void runBackward(float tick) { runForward(-tick); }
};

}  // namespace vorn
