/*
 * Registers both probes as components, as `Probe: {}` in scene text needs.
 */
#include "engine/probe.h"

namespace engine {

REGISTER_COMPONENT(Probe)
REGISTER_COMPONENT(EarlyProbe)

}  // namespace engine
