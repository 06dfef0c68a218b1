#pragma once

#include "game/prelude.h"

namespace vorn {

/// Tips that are shown once and never again. A tip's text tag is also its key in the preferences.
struct TipOnce {
    ENUM(State, Unknown, Done, Show);

    static constexpr const char* TIP1_LEVELUP = "TIP1_LEVELUP";
    static constexpr const char* TIP1_UNLIMIT_D = "TIP1_UNLIMIT_D";
    static constexpr const char* TIP1_TREASURE_D = "TIP1_TREASURE_D";
    static constexpr const char* TIP1_GEM_SHOP = "TIP1_GEM_SHOP";

    static bool IsAlreadyDone(std::string_view tag);
    static void saveDisk(std::string_view tag);
    static void showTipOnce(std::string_view tag);
    static void showTipOnce(const std::string& sprite, float sprite_scale, std::string_view tag,
                            Callback<void()> closed = {});
};

}  // namespace vorn
