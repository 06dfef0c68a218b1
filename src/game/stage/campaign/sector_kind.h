#pragma once

#include "game/prelude.h"

namespace vorn {

/// A scenario sector's kind is also its index in the campaign. `Max` is only ever stored: past the last sector.
NAMESPACE_ENUM(SectorKind, UNKNOWN = -1, BEGIN_00 = 0, NIGHT_01 = 1, DAY_LIGHT_02 = 2, SUNSET_03 = 3, NIGHTMARE_04 = 4,
               Max = 5, UNLIMIT = 1000, TREASURE = 1001, THEME_TREASURE = 2000);

}  // namespace vorn
