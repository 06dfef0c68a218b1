/*
 * Registers the two formation components, which hold only data.
 */
#include "game/ai/spawning/format_position.h"

namespace vorn {

REGISTER_COMPONENT(FormatPosition)
REGISTER_COMPONENT(GroupFormatPosition)

}  // namespace vorn
