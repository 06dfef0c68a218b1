#pragma once

#include "game/characters/player/kesp_body.h"

namespace vorn {

/// A test bench for the body's rigs, outside the game. It dresses itself and steps through its gaits; the left mouse
/// button fires and the right one reloads.
class KespCh : public KespBody {
    COMPONENT(KespCh, KespBody)

    std::string test_weapon_tag;  // in `weapon_manager`
    FIELDS(test_weapon_tag)

private:
    void on_create() override;
    void on_update() override;
    void follow_pivot(Object& point, const Object& pivot) override;
    void callbackWeaponShot(int weapon_uid, Ref<KespWeapon> weapon) override;
    void show_next_gait();

    std::size_t next_gait_ = 0;
    float gait_time_ = 0.f;
};

}  // namespace vorn
