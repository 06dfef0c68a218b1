/*
 * Holds one program-wide platform value, UNKNOWN until something assigns it.
 */
#pragma once

#include "game/prelude.h"

namespace vorn {

struct PlatformSetting {
    ENUM(TYPE, UNKNOWN, EDITOR, ANDROID, IOS);

    static inline TYPE type = TYPE::UNKNOWN;
};

}  // namespace vorn
