/*
 * Turns the two hands by giving each its angles and duration and starting its own rotation; the
 * short hand goes to the hour while the long one makes a full turn.
 */
#include "game/effects/sequences/clock.h"

#include "game/effects/motion/turns.h"

namespace vorn {

REGISTER_COMPONENT(Clock)

bool Clock::begin() {
    // With no duration the hands are still sent to `cur_hour`, but the effect itself does not
    // start.
    if (life_time > 0.f) return true;
    SetHour(cur_hour);
    return false;
}

void Clock::turn_to(int hour, bool clockwise) {
    constexpr Vec3 full_turn{0.f, 0.f, 360.f};
    cur_hour = hour;
    const Vec3 from_twelve = axis::forward * hour_degree * static_cast<float>(hour);

    transShort->used_cur_eular = true;
    transShort->clockwise = clockwise;
    // Hour 3 is 90 degrees: clockwise ends at 360 - 90 = 270, the other way at 90.
    transShort->end_eular = clockwise ? full_turn - from_twelve : from_twelve;
    transShort->life_time = life_time;
    transShort->PlayStart();

    if (!transLong) return;
    transLong->used_cur_eular = false;
    transLong->start_eular = clockwise ? full_turn : Vec3();
    // Clockwise runs from 360 to 0, the other way from 0 to 360.
    transLong->end_eular = full_turn - transLong->start_eular;
    transLong->life_time = life_time;
    transLong->PlayStart();
}

}  // namespace vorn
