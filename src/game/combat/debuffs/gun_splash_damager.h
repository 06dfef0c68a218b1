#pragma once

#include "game/prelude.h"

namespace vorn {

/// Describes a blast and surveys what stands in it. The damage of a blast is the stage runner's business.
class GunSplashDamager : public Component {
    COMPONENT(GunSplashDamager, Component)

    bool to_character = false;
    bool to_building = false;
    float casualty_raduis = 1.f;
    float power = 1.f;
    FIELDS(to_character, to_building, casualty_raduis, power)

    /// The distances from the point to the occupied cells in the square around it; none unless `to_building`.
    std::vector<float> run(Vec3 local_coord) const;
};

}  // namespace vorn
