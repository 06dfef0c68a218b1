/*
 * Draws one room of a sub-stage by weight and then clears away the generators that belong to the
 * others.
 */
#include "game/stage/rooms/random_stage_maker.h"

#include "game/ai/spawning/room_generator_format.h"
#include "game/ai/spawning/tomb_gen.h"
#include "game/combat/pickups/field_item.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/stage/rooms/draw_by_dice.h"
#include "game/stage/rooms/stage_room.h"

namespace vorn {

REGISTER_COMPONENT(STAGE_MAKER_INFO)
REGISTER_COMPONENT(RandomStageMaker)

int RandomStageMaker::GetIndexRandomRoomInfo(int except_room_info_idx) {
    const int other = draw_by_dice(arr_room_info, except_room_info_idx);
    // With a single room, leaving it out leaves no weight and the first draw gives -1; this second
    // draw then allows the repeat.
    return other >= 0 ? other : draw_by_dice(arr_room_info);
}

void RandomStageMaker::Destory_Except(Ref<RoomGeneratorFormat> enemy_gen, Ref<TombGen> tomb_gen) {
    for (STAGE_ROOM_INFO& room : arr_room_info) {
        // Compared by reference, so a generator that several rooms share survives if the picked
        // room uses it.
        if (room.enemy_gen_template != enemy_gen) discard(room.enemy_gen_template);
        if (room.tomb_gen != tomb_gen) discard(room.tomb_gen);
    }
}

}  // namespace vorn
