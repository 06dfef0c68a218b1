/*
 * Lays out stretching frames by scaling their middle parts and moving the others to fit. Changing
 * a size field alone shows nothing until setToScale runs.
 */
#include "game/ui/widgets/common_frames.h"

namespace vorn {

REGISTER_COMPONENT(CommonBarInst)
REGISTER_COMPONENT(CommonWinInst)

bool CommonBarInst::setBar(float width) {
    w_size = width;
    return setToScale();
}

bool CommonBarInst::setToScale() {
    // This comes first, because the pivots lie under the middle and move with its width.
    PARTS_C->set_local_scale({w_size, 1.f, 1.f});
    for (const auto& [end, place] : {std::pair(PARTS_L, pivot_left), std::pair(PARTS_R, pivot_right)}) {
        end->set_parent(object(), Space::local);
        end->set_position(place->position());
        end->set_local_scale(1.f);
    }
    return true;
}

void CommonWinInst::setToScale() {
    constexpr float border = 1.9f;
    // A size of 2 by 1 at a scale of .12 puts the edge at .12 * 3.9 = .468 and .12 * 2.9 = .348.
    const Vec2 edge = standard_scale * (size + border);
    // `side` is -1, 0 or 1 on each axis; a part stretches along the axes on which it is in the middle.
    const auto place = [&](Ref<Object> part, Vec2 side, float z = 0.f) {
        if (!part) return;
        part->set_local_position({edge * side, z});
        part->set_local_scale({side.x == 0.f ? size.x : 1.f, side.y == 0.f ? size.y : 1.f, 1.f});
    };
    place(PARTS_C, {0, 0}, .001f);
    place(PARTS_T, {0, 1});
    place(PARTS_B, {0, -1});
    place(PARTS_L, {1, 0});
    place(PARTS_R, {-1, 0});
    place(PARTS_LT, {1, 1});
    place(PARTS_RT, {-1, 1});
    place(PARTS_LB, {1, -1});
    place(PARTS_RB, {-1, -1});
}

}  // namespace vorn
