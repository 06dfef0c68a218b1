/*
 * Holds the index constants, the near-zero threshold and the node kinds that the flat objects and
 * the input code share.
 */
#pragma once

#include "game/prelude.h"

namespace vorn {

struct DEF {
    // 180 / pi, so 0.5 radians give about 28.65 degrees.
    static constexpr float RAD_TO_DEG = 57.29578f;
    static constexpr float ZERO = .0000001f;
    static constexpr int X = 0, Y = 1, Z = 2;
    static constexpr int WIDTH = 0, HEIGHT = 1, W = 0, H = 1;
    static constexpr int SX = 0, SY = 1, EX = 2, EY = 3;
    static constexpr int LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3, L = 0, T = 1, R = 2, B = 3;

    ENUM(VectorDirection, None, Up, Right, Forward);
    ENUM(WGO_TYPE, UNKNOWN, IMAGE, UI);
    ENUM(WGO_SUB_TYPE, UNKNOWN, NORMAL_PLANE, SCRETCH_PLANE, BUTTON);
    ENUM(MAKE_WAY, AUTO, MANUAL);
    // `WGo::searchWGoByLevel` answers only for ROOT and CONTAINER_ROOT; the other levels give
    // null.
    ENUM(WGO_LEVEL, UNKNOWN, ROOT, CONTAINER_ROOT, PARENT, CHILD, ALL);
};

struct DEC {
    /// A named point of a flat object.
    struct pivot {
        std::string tag;
        int idx = -1;
        int id = -1;
        Vec3 coord;
    };
};

}  // namespace vorn
