/*
 * Fills a room with boxes: the room's box points are shuffled once, then each entry draws its
 * number and takes one point per box. Entries earlier in gen_info are served first when points are
 * short.
 */
#include "game/ai/spawning/room_box_generator.h"

#include "game/ai/ai_manager.h"
#include "game/ai/loot/stage_level_info.h"
#include "game/ai/loot/vorn_dropper.h"
#include "game/ai/spawning/enemy_order.h"
#include "game/combat/boxes/gun_box.h"
#include "game/stage/rooms/stage_position.h"

namespace vorn {

REGISTER_COMPONENT(RoomBoxGenerator)

int RoomBoxGenerator::Qven::GetRandomNum() const {
    if (num.empty()) return 0;
    // For {2, 4} the call is integer(2, 5); the added 1 lets 4 be drawn too.
    return num.size() == 1 ? num[0] : Rng::integer(num[0], num[1] + 1);
}

void RoomBoxGenerator::CreateRandomBoxAll(Ref<StagePosition> position) const {
    position->ShuffleBoxPivot();
    for (const Qven& entry : gen_info) {
        match_player_level(entry.dropper, entry.stage_level_info);
        for (int left = entry.GetRandomNum(); left > 0; --left) {
            const Ref<Object> point = position->GetBoxPosition();
            if (!point) break;
            createOneBox(entry, point->position(), point->forward());
        }
    }
}

void RoomBoxGenerator::createOneBox(const Qven& entry, Vec3 position, Vec3 forward) {
    // An entry that makes no box leaves nothing to register.
    if (const auto box = entry.make(position, look_rotation(forward))) AiManager::Instance()->insertBoxAI(box, -1);
}

}  // namespace vorn
