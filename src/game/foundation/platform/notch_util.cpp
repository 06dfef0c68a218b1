/*
 * Supplies fixed safe areas for simulated phones, as x, y, width and height; None gives the whole
 * current screen.
 */
#include "game/foundation/platform/notch_util.h"

namespace vorn {

Rect SimulateSafeArea::safe_area(SimDevice device) {
    switch (device) {
        case SimDevice::iPhoneX: return {132, 63, 2172, 1062};
        case SimDevice::iPhoneXS_Max: return {132, 63, 2424, 1179};
        case SimDevice::iPhoneXR: return {88, 42, 1616, 786};
        case SimDevice::None: break;
        // A device without a case is logged, then also gets the whole screen.
        default: Log::error("[NEED] coding! <{}", enum_name(device));
    }
    return {0.f, 0.f, Screen::size().x, Screen::size().y};
}

}  // namespace vorn
