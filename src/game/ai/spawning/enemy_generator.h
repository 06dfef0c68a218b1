#pragma once

#include "game/ai/spawning/scheduled_generator.h"
#include "game/prelude.h"

namespace vorn {

class GunBox;
class VornBD;

/// Sends waves of enemies until their number is used up, or what it is linked to is destroyed.
class EnemyGenerator : public ScheduledGenerator {
    COMPONENT(EnemyGenerator, ScheduledGenerator)

    ENUM(KIND, UNKNOWN = -1, Normal, NormalFormat, Dravik, DravikFormat, RoomFormat);
    ENUM(ResultLinked, None, AllCrashed, Alive);
    ENUM(Result_Should_destory_self, DontDestory, DestoryNow, Never);

    static constexpr float CHECK_ALL_KILL_TERM = 1.f;

    std::vector<Ref<VornBD>> linked_gun_bd;
    std::vector<Ref<GunBox>> linked_box;
    int gen_count = -1;           // waves; negative: no limit
    bool check_all_kill = false;  // a wave waits until no opponent is alive
    FIELDS(linked_gun_bd, linked_box, gen_count, check_all_kill)

    Ref<VornBD> gun_bd;  // on the own object; its side and portal show whether the generator runs

    /// A little more speed, so that a crowd does not march in step.
    static float GetRandomSpeedAlpha();
    /// One of `total` directions evenly spread around; number 1 is straight ahead.
    static Vec3 GetForwardByAngle(Vec3 world_forward, int index, int total);
    /// Sends enemies whose life time is over under the ground, at most that many. Returns how many went.
    static int searchLifeTimeOver_n_Disapear_Enemy(int at_most);
    static bool searchLifeTimeOver_n_Disapear_Enemy() { return searchLifeTimeOver_n_Disapear_Enemy(1) > 0; }

    virtual KIND kind() const { return KIND::UNKNOWN; }
    void init() override;
    /// Returns the number of enemies spawned.
    virtual int run() = 0;

    bool setActiveState(bool active);
    ResultLinked checkLinkedBuildings() const;
    ResultLinked checkLinkedBoxs() const;
    Result_Should_destory_self Should_destory_self() const;
    bool is_no_more_gen() const { return gen_count >= 0 && _cur_gen_count <= 0; }

protected:
    void init_gen_count() { _cur_gen_count = gen_count; }
    void decrease_gen_count();
    /// Destroys the generator once all that it is linked to is down.
    bool fall_with_links();

    static bool is_any_opponent_alive();
    /// The stage's limit on enemies; the largest int when it has none.
    static int enemy_cap();
    /// Whether a wave fits under the cap, after retiring old enemies if need be.
    static bool make_room_for(int wave_size);

    int _total_dice = 0;

private:
    int _cur_gen_count = 0;
};

}  // namespace vorn
