#pragma once

#include "game/prelude.h"

namespace vorn {

/// A marker point on a weapon model.
class WeaponPivot : public Component {
    COMPONENT(WeaponPivot, Component)

    ENUM(TYPE, UNKNOWN, GUN_FIRE_NOZZLE, HAND_GRIP_RIGHT_HANDS, HAND_GRIP_LEFT_HANDS);

    TYPE type = TYPE::UNKNOWN;
    FIELDS(type)
};

/// A muzzle that remembers the height at which it was mounted.
class GunFireNozzle : public Component {
    COMPONENT(GunFireNozzle, Component)

    static constexpr int PISTOL_R = 0;
    static constexpr int PISTOL_L = 1;
    static constexpr int AUTO_GUN_00 = 2;

    float h = 0.f;
    FIELDS(h)

private:
    void on_start() override;
};

}  // namespace vorn
