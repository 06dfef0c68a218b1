#pragma once

#include "game/ai/spawning/room_entry.h"
#include "game/prelude.h"

namespace vorn {

class VornBox;

/// The tombs of a random room, some of which release enemies when they are broken.
class TombGen : public Component {
    COMPONENT(TombGen, Component)

    using UnitInfo = RoomUnit;
    using Qven = RoomEntry<UnitInfo>;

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

    int _total_dice = 0;
};

}  // namespace vorn
