#pragma once

#include "game/ai/spawning/enemy_generator.h"
#include "game/ai/spawning/room_entry.h"
#include "game/prelude.h"

namespace vorn {

class GunBD;
class StagePosition;

/// Fills a random room: each unit of a drawn entry stands at one of the room's formation spots.
class RoomGeneratorFormat : public EnemyGenerator {
    COMPONENT(RoomGeneratorFormat, EnemyGenerator)

    ENUM(ACT, None, Ready, FirstCreate, Running, NoMoreGen, DoNothing);

    /// An enemy or, without an enemy template, a building, which is built only once.
    struct UnitInfo : RoomUnit {
        Ref<GunBD> bd_template;
        int group_pos_idx = -1;           // the spot, among the stage position's enemy groups
        std::vector<int> patrol_pos_idx;  // the spots of a skeleton's route
        FIELDS(zombie_templates, bd_template, dropper, group_pos_idx, patrol_pos_idx)
    };

    using Qven = RoomEntry<UnitInfo>;

    std::vector<Qven> gen_info;
    std::vector<int> player_idx_by_gen_info;  // the player's start point for each entry
    Ref<StagePosition> stage_position;        // set by the room before `init`
    FIELDS(gen_info, player_idx_by_gen_info, stage_position)

    KIND kind() const override { return KIND::RoomFormat; }
    void init() override;
    int run() override;
    void check_content(ContentCheck& check) const override;

    ACT act() const { return _act; }
    /// Draws the first wave and gives the start point that goes with it, or -1.
    int GetFirstPlayerPosition_Index();
    /// The first wave, already standing, when it is due at the start.
    void FirstCreate();

private:
    int getNow_index() const;
    int genNow() const { return draw_weighted(gen_info, _total_dice); }
    void runReady();
    bool is_wave_due();
    void runNoMoreGen();
    int createEnemyNow(bool on_earth);
    int create_units(Qven& entry, int count, bool on_earth);
    void createOneEnemy(const Qven& entry, const UnitInfo& unit, const Object& spot, bool on_earth) const;
    bool createOneBD(const UnitInfo& unit, Vec3 position) const;
    Ref<Object> spot_of(int group) const;
    std::vector<Vec3> patrol_route(const UnitInfo& unit) const;

    ACT _act = ACT::None;
    float _remain_all_kill_tick = 0.f;
    int _first_gen_idx = -1;
};

}  // namespace vorn
