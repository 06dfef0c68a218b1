#pragma once

#include "game/effects/combat/impact_type.h"
#include "game/prelude.h"

namespace vorn {

/// Anything in a stage that can be aimed at, hit or searched for: characters, buildings and boxes.
class GunGo : public Component {
    COMPONENT(GunGo, Component)

    ENUM(GO_TYPE, UNKNOWN = -1, PEOPLE, BUILDING, BOX);
    ENUM(HOSTILE, UNKNOWN = -1, FRIEND, OPPONENT);
    using callbackIsTargetAlive = Callback<bool(Ref<Object> target)>;

    std::string gun_go_tag;  // the name by which the stage's events find it
    Ref<Object> pivot_top;   // optional: with one, its hit points go to the head-up display and not to a 3D bar
    callbackIsTargetAlive callback_is_target_alive;
    float DISAPPEAR_SPEED_AFTER_DIE = .02f;  // the parent's units a second

    /// True while a raised shield stops bullets.
    virtual bool isShieldUp() const = 0;
    /// Whether searches, auto-aim and splash damage may take it now.
    virtual bool isEnableTargetting() const = 0;
    virtual void setSeeRange(float distance) = 0;
    virtual GO_TYPE go_type() const { return GO_TYPE::UNKNOWN; }

    ImpactType impact_type() const { return _impact_type; }
    HOSTILE hostile() const { return _hostile; }
    float see_range_world() const { return _see_range_world; }
    int ai_group() const { return _ai_group; }
    int map_x_idx() const { return _map_index_coord.x; }
    int map_z_idx() const { return _map_index_coord.z; }

    void setHostile(HOSTILE side) { _hostile = side; }
    void setAIGroup(int group) { _ai_group = group; }
    void setIsTargetAliveCallback(callbackIsTargetAlive hook) { callback_is_target_alive = std::move(hook); }
    void setMapIdxCoord(int x, int y, int z) { _map_index_coord = {x, y, z}; }

    /// One sinking step of a dead object, which is destroyed once it is below the world height `destroy_y`.
    void runGoDirty(float tick, float destroy_y);

protected:
    ImpactType _impact_type = ImpactType::None;
    HOSTILE _hostile = HOSTILE::OPPONENT;
    int _ai_group = -1;  // enemies of one group wake together; -1 is no group
    float _see_range_world = 0.f;
    Vec3i _map_index_coord{-1};

    FIELDS(gun_go_tag, pivot_top, _impact_type, _hostile, _ai_group, _see_range_world, _map_index_coord,
           DISAPPEAR_SPEED_AFTER_DIE)
};

}  // namespace vorn
