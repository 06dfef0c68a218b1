/*
 * Starts a timer on each enable that ends in deactivation, which leaves the object reusable, or in
 * destruction.
 */
#include "game/effects/core/auto_destructor.h"

namespace vorn {

REGISTER_COMPONENT(AutoDestructor)
REGISTER_COMPONENT(ParticleAutoDestructor)

void AutoDestructor::on_enable() {
    call_after(life_time, [this] {
        if (OnlyDeactivate) {
            object().set_active(false);
        } else {
            destroy(object());
        }
    });
}

}  // namespace vorn
