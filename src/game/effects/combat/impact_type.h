#pragma once

#include "game/prelude.h"

namespace vorn {

/// The material that a target shows when it is hit.
NAMESPACE_ENUM(ImpactType, None = -1, Wood_Small, Concrete, Dirt, Metal, Blood_Small, Wood_Large, Concrete_Mid, Bomb,
               Bomb_Small, Hit_Orange, Dirt_2x, Max);

}  // namespace vorn
