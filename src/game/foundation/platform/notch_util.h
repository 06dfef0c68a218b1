#pragma once

#include "engine/platform/device.h"
#include "game/prelude.h"

namespace vorn {

/// The part of the screen that is free of notches and rounded corners, in pixels from the lower left.
struct NotchUtil {
    static float GetSafeAreaWidth() { return Screen::safe_area().width; }
    static float GetSafeAreaHeight() { return Screen::safe_area().height; }
    static float GetSafeAreaxMin() { return Screen::safe_area().x; }
    static float GetSafeAreayMin() { return Screen::safe_area().y; }
    static float GetSafeAreaxMax() { return GetSafeAreaxMin() + GetSafeAreaWidth(); }
    static float GetSafeAreayMax() { return GetSafeAreayMin() + GetSafeAreaHeight(); }
    static bool IsNotch() { return Vec2(GetSafeAreaWidth(), GetSafeAreaHeight()) != Screen::size(); }

    /// The margins, as fractions of the screen.
    static float CalculateNotchNormal_Left() { return GetSafeAreaxMin() / Screen::size().x; }
    static float CalculateNotchNormal_Right() { return (Screen::size().x - GetSafeAreaxMax()) / Screen::size().x; }
    static float CalculateNotchNormal_Top() { return (Screen::size().y - GetSafeAreayMax()) / Screen::size().y; }
    static float CalculateNotchNormal_Bottom() { return GetSafeAreayMin() / Screen::size().y; }

    /// The margins of a view of that width or height.
    static float CalculateNotchLeft(float width) { return CalculateNotchNormal_Left() * width; }
    static float CalculateNotchRight(float width) { return CalculateNotchNormal_Right() * width; }
    static float CalculateNotchTop(float height) { return CalculateNotchNormal_Top() * height; }
    static float CalculateNotchBottom(float height) { return CalculateNotchNormal_Bottom() * height; }
};

/// The safe areas of some phones, for trying a layout out on a desktop.
struct SimulateSafeArea {
    ENUM(SimDevice, None, iPhoneX, iPhoneXS_Max, iPhoneXR);

    static Rect safe_area(SimDevice device);
    static float GetSafeAreaWidth(SimDevice device) { return safe_area(device).width; }
    static float GetSafeAreaHeight(SimDevice device) { return safe_area(device).height; }
    static float GetSafeAreaxMin(SimDevice device) { return safe_area(device).x; }
    static float GetSafeAreayMin(SimDevice device) { return safe_area(device).y; }
    static float GetSafeAreaxMax(SimDevice device) { return GetSafeAreaxMin(device) + GetSafeAreaWidth(device); }
    static float GetSafeAreayMax(SimDevice device) { return GetSafeAreayMin(device) + GetSafeAreaHeight(device); }
};

}  // namespace vorn
