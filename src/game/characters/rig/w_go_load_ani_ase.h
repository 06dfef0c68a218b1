#pragma once

#include "game/prelude.h"

namespace vorn {

/// The turns about z of each node of an ASE scene export.
class WGoLoadAniAse {
public:
    /// One sample: radians and seconds, since the last sample and since the start.
    struct ANI_INFO {
        float rot = 0.f;
        float tick = 0.f;
        float accumulate_rot = 0.f;
        float accumulate_tick = 0.f;
    };

    struct ANI {
        std::string tag;  // the node's name
        std::vector<ANI_INFO> info;

        /// In radians; nothing from the last sample on.
        std::optional<float> angle_at(float seconds) const;
    };

    std::string load_ase_file;

    /// Always true: a missing resource is logged and leaves no curves. Malformed samples are logged and skipped.
    bool load(std::string_view resource);
    /// The first node of that name, or null.
    std::shared_ptr<const ANI> searchAni(std::string_view tag) const;

private:
    bool read_sample(std::string_view values);

    std::vector<std::shared_ptr<ANI>> ani_list;
};

}  // namespace vorn
