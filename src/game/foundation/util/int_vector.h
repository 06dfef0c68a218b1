#pragma once

#include "game/prelude.h"

namespace vorn {

/// A cell of the stage grid.
struct IntVector {
    int x = 0, y = 0, z = 0;
    FIELDS(x, y, z)

    void setCoord(int new_x, int new_y, int new_z) { *this = {new_x, new_y, new_z}; }
    bool operator==(const IntVector&) const = default;
};

}  // namespace vorn
