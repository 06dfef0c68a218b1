/*
 * Holds named colours as red, green and blue fractions, and converts byte channels to a Color.
 */
#pragma once

#include "game/prelude.h"

namespace vorn {

struct CustomColor {
    static constexpr std::array<float, 3> LightSalmon{1.f, .627f, .478f};
    static constexpr std::array<float, 3> DarkGreen{0.f, .392f, 0.f};

    /// From channels in 0..255.
    static constexpr Color ConvertToColor(int r, int g, int b, int a) {
        // The float divisor keeps fractions: 51 gives .2.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
};

}  // namespace vorn
