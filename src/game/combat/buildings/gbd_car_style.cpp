/*
 * Turns front and back tires alike about their right axis; at 90 degrees a second, a tick of .5
 * adds 45, and a negative tick turns them back.
 */
#include "game/combat/buildings/gbd_car_style.h"

namespace vorn {

REGISTER_COMPONENT(GBDCarStyle)

void GBDCarStyle::runForward(float tick) {
    for (const auto tire : front_tires) tire->rotate(axis::right, tire_rot_speed * tick);
    for (const auto tire : back_tires) tire->rotate(axis::right, tire_rot_speed * tick);
}

}  // namespace vorn
