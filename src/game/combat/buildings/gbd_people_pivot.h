#pragma once

#include "game/prelude.h"

namespace vorn {

class GunCh;
class Weapon;

/// Where a person stands on a building or a chariot.
class GBDPeoplePivot : public Component {
    COMPONENT(GBDPeoplePivot, Component)

    int tag_id = -1;
    Ref<GunCh> people_template;
    Vec3 people_scale{1.f};
    Ref<Weapon> weapon_template;  // optional
    Ref<GunCh> people;
    FIELDS(tag_id, people_template, people_scale, weapon_template, people)
};

}  // namespace vorn
