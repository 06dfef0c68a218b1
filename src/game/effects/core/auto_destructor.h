#pragma once

#include "game/prelude.h"

namespace vorn {

/// Destroys or deactivates its object a fixed time after each enable.
class AutoDestructor : public Component {
    COMPONENT(AutoDestructor, Component)

    float life_time = 3.f;
    bool OnlyDeactivate = false;
    FIELDS(life_time, OnlyDeactivate)

private:
    void on_enable() override;
};

class ParticleAutoDestructor : public AutoDestructor {
    COMPONENT(ParticleAutoDestructor, AutoDestructor)
};

}  // namespace vorn
