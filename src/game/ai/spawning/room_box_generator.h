#pragma once

#include "game/ai/spawning/box_entry.h"
#include "game/prelude.h"

namespace vorn {

class StagePosition;

/// Puts boxes on the box points of a random room, until the points run out.
class RoomBoxGenerator : public Component {
    COMPONENT(RoomBoxGenerator, Component)

    struct Qven : BoxEntry {
        std::vector<int> num;  // how many: one number, or the fewest and the most
        FIELDS(num, box_template, settle_scale, dropper, stage_level_info, hp_factor)

        int GetRandomNum() const;
    };

    std::vector<Qven> gen_info;
    FIELDS(gen_info)

    void CreateRandomBoxAll(Ref<StagePosition> position) const;

private:
    static void createOneBox(const Qven& entry, Vec3 position, Vec3 forward);
};

}  // namespace vorn
