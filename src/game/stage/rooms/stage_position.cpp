/*
 * Hands out the start, box and enemy points of a room layout. Points are taken either directly by
 * index or by a shuffled walk, which keeps its own copy of the list and a cursor. A walk gives
 * nothing until its shuffle has been called, as the cursor starts at -1.
 */
#include "game/stage/rooms/stage_position.h"

#include "game/ai/spawning/format_position.h"
#include "game/foundation/util/array_util.h"

namespace vorn {

REGISTER_COMPONENT(StagePosition)

namespace {

template <class T>
Ref<T> entry_or_none(const std::vector<Ref<T>>& entries, int index) {
    return has_index(entries, index) ? entries[index] : nullptr;
}

Ref<FormatPosition> formation_of(Ref<GroupFormatPosition> group, int enemy_num) {
    // Formations are stored by head count, starting at one: three enemies use entry 2, and zero
    // enemies find none.
    return group ? entry_or_none(group->format_pos, enemy_num - 1) : nullptr;
}

}  // namespace

Ref<Object> StagePosition::GetRandomPlayerPivot() const {
    return pivot_player.empty() ? nullptr : random_element(pivot_player);
}

Ref<Object> StagePosition::GetPlayerPivot(int idx) const { return entry_or_none(pivot_player, idx); }

Ref<FormatPosition> StagePosition::GetEnemyFormatPosition(int group_idx, int enemy_num) const {
    return formation_of(entry_or_none(arr_enemy_group, group_idx), enemy_num);
}

void StagePosition::ShuffleBoxPivot() {
    // Copied on the first shuffle only; later ones reorder that same copy, and the authored list
    // keeps its order.
    if (_shuffle_pivot_box.empty()) _shuffle_pivot_box = pivot_box;
    ArrayUtil::Shuffle(_shuffle_pivot_box);
    _cur_box_pivot = 0;
}

Ref<Object> StagePosition::GetBoxPosition() {
    const Ref<Object> point = entry_or_none(_shuffle_pivot_box, _cur_box_pivot);
    // The cursor stops at the end and does not wrap, so no entry is handed out twice in one walk.
    if (point) ++_cur_box_pivot;
    return point;
}

void StagePosition::ShuffleEnemyGroupPivot() {
    if (_shuffle_enemy_group.empty()) _shuffle_enemy_group = arr_enemy_group;
    ArrayUtil::Shuffle(_shuffle_enemy_group);
    _cur_enemy_group_pivoit = 0;
}

Ref<FormatPosition> StagePosition::GetEnemyFormatPosition_Shuffle(int enemy_num) {
    const auto formation = formation_of(entry_or_none(_shuffle_enemy_group, _cur_enemy_group_pivoit), enemy_num);
    // A group without a formation for this head count is not used up; the next call tries it
    // again.
    if (formation) ++_cur_enemy_group_pivoit;
    return formation;
}

}  // namespace vorn
