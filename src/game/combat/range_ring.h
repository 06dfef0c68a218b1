#pragma once

#include "game/prelude.h"

namespace vorn {

class ProjectorScaling;

// The ring on the floor that warns of something about to land.

/// Makes one that grows to `radius`. Empty without a template or a radius.
Ref<ProjectorScaling> show_range_ring(Ref<ProjectorScaling> source, Vec3 point, float radius);
/// Lets it shrink and destroy itself, and forgets it. Harmless when empty.
void dismiss_range_ring(Ref<ProjectorScaling>& ring, std::optional<float> delay = {});

}  // namespace vorn
