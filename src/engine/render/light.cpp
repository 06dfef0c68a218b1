/*
 * Registers two components that hold settings and add no behaviour here.
 */
#include "engine/render/light.h"

namespace engine {

REGISTER_COMPONENT(Light)
REGISTER_COMPONENT(Atmosphere)

}  // namespace engine
