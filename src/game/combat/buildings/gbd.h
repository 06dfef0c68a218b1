#pragma once

#include "game/prelude.h"

namespace vorn {

/// The kinds of buildings and boxes.
struct GBD {
    ENUM(BD_KIND, UNKNOWN = -1, LOW_POST, CATAPULT, PRIVATE_POST, SNIPER_JACK, M60_POST, TORTAR_61M, JUST_BD, CRASH_BD,
         DOOR, CANNON_TOWER, CROSSBOW, PORTAL_WITH_ANI);
    ENUM(BOX_KIND, NORMAL, CHEST_BOX, BULLET);
};

}  // namespace vorn
