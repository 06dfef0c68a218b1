#pragma once

#include "game/prelude.h"

namespace vorn {

class GunBox;
class StageLevelInfo;
class VornDropper;

/// A kind of box that a generator makes.
struct BoxEntry {
    Ref<GunBox> box_template;
    float settle_scale = 1.f;
    Ref<VornDropper> dropper;
    Ref<StageLevelInfo> stage_level_info;
    float hp_factor = 1.f;

    /// A box that is not registered yet. Empty, with a log line, when the template or the level is missing.
    Ref<GunBox> make(Vec3 position, Quat rotation) const;
};

}  // namespace vorn
