#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/foundation/hub/game_control.h"

namespace vorn {

/// Where the player comes back to after a death, and the penalty, which runs by the wall clock.
class PlayerDeathInfo : public Component {
    COMPONENT(PlayerDeathInfo, Component)

    ENUM(RET, SUCCESS, FAIL, NEED_COIN, NEED_GEM);

    static constexpr double add_time = 600'000.0;  // milliseconds for each death
    static constexpr std::string_view TAG_INFO = "VornDeath";

    std::vector<ItemNeed> delete_cost;
    int revival_enable_num = 3;  // with this many penalties or more, the death page bars the way back
    SpriteName sprite_name;
    SpriteName sprite_large;
    FIELDS(delete_cost, revival_enable_num, sprite_name, sprite_large)

    /// How many penalties that many seconds are.
    static int GetCurrentNum(float remain_seconds) { return ceil_to_int(remain_seconds / 600.f); }
    static float GetAD_next_time(float remain_seconds) { return remain_seconds - 3000.f; }

    /// Reads the record, and tells on which page the top scene opens.
    GameControl::Where LoadDisk();
    /// In seconds. A penalty that has run out is deleted.
    float getRemainTime();
    void AddDeathNow();
    /// Stores the place alone, with no penalty.
    void justDeathNow() { saveDiskWhere(GameControl::Where::TopDungeon); }
    RET tryDeleteNow(bool no_cost);

    void saveDiskWhere(GameControl::Where place);
    void saveDiskTime();
    void deleteDisk();

private:
    void bound_penalty();

    double _disapper_death_time = 0.0;  // Unix milliseconds; 0 is none
};

}  // namespace vorn
