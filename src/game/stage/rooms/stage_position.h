#pragma once

#include "game/prelude.h"

namespace vorn {

class FormatPosition;
class GroupFormatPosition;

/// One way to lay a room out: where the player starts, where boxes lie and where enemies form up.
class StagePosition : public Component {
    COMPONENT(StagePosition, Component)

    std::vector<Ref<Object>> pivot_player;
    std::vector<Ref<GroupFormatPosition>> arr_enemy_group;
    std::vector<Ref<Object>> pivot_box;
    FIELDS(pivot_player, arr_enemy_group, pivot_box)

    // Each answer is empty when there is no such entry.
    Ref<Object> GetRandomPlayerPivot() const;
    Ref<Object> GetPlayerPivot(int idx) const;
    Ref<FormatPosition> GetEnemyFormatPosition(int group_idx, int enemy_num) const;

    /// Starts a walk over the box points in a new random order.
    void ShuffleBoxPivot();
    Ref<Object> GetBoxPosition();
    void ShuffleEnemyGroupPivot();
    Ref<FormatPosition> GetEnemyFormatPosition_Shuffle(int enemy_num);

private:
    int _cur_box_pivot = -1;
    std::vector<Ref<Object>> _shuffle_pivot_box;
    int _cur_enemy_group_pivoit = -1;
    std::vector<Ref<GroupFormatPosition>> _shuffle_enemy_group;
};

}  // namespace vorn
