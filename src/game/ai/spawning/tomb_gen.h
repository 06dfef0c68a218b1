#pragma once

#include "game/ai/spawning/enemy_order.h"
#include "game/ai/weighted_pick.h"
#include "game/prelude.h"

namespace vorn {

class VornBox;

/// The tombs of a random room, some of which release enemies when they are broken.
class TombGen : public Component {
    COMPONENT(TombGen, Component)

    struct UnitInfo {
        Ref<GunCh> zombie_templates;
        Ref<VornDropper> dropper;
        FIELDS(zombie_templates, dropper)
    };

    struct Qven : WeightedEntry {
        std::vector<float> life_tick;  // shortest and longest, in seconds
        float set_active_check_r = -1.f;
        int ai_group = -1;
        std::vector<UnitInfo> unit_info;
        FIELDS(gen_dice, life_tick, set_active_check_r, ai_group, unit_info)
    };

    std::vector<Qven> gen_info;
    std::vector<Ref<VornBox>> arr_gen_box;
    int create_num = 0;  // tombs that hold enemies
    int min_key_drop = 0;
    int max_key_drop = 0;
    FIELDS(gen_info, arr_gen_box, create_num, min_key_drop, max_key_drop)

    /// Hides the enemies, and returns after how many deaths the room's key drops.
    int init();

private:
    void setAllBox_onField() const;
    void arm_tombs();
    int getKeyDropNumber() const { return Rng::integer(min_key_drop, max_key_drop + 1); }
    int genNow() const { return draw_weighted(gen_info, _total_dice); }
    void createEnemyNow(Vec3 position) const;
    static void createOneEnemy(const Qven& entry, const UnitInfo& unit, Vec3 position);

    int _total_dice = 0;
};

}  // namespace vorn
