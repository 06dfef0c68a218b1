#pragma once

#include "game/prelude.h"

namespace vorn {

/// A line of news with an icon and no background.
void show_icon_notice(std::string_view sprite, float sprite_scale, std::string_view text);
/// The same with the warning sign.
void show_caution(std::string_view text);

}  // namespace vorn
