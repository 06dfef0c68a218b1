/*
 * Bounces carried items in the object's local space and hands them over after enough floor
 * contacts. Items are added first; the start spreads them over a small grid and gives them random
 * upward directions. Each update moves them, then sweeps out the records emptied on the way, and a
 * list without items destroys the object. The subclass fills the list from templates and destroys
 * pieces where the base unparents them.
 */
#include "game/effects/debris/eff_vx_destroy_ex.h"

#include "game/effects/core/particles.h"
#include "game/stage/map/voxel_field.h"

namespace vorn {

REGISTER_COMPONENT(EffVxDestroyEx)
REGISTER_COMPONENT(EffVxDestroy)

namespace {

bool is_over_empty_cell(const Object& item) {
    const Ref<VoxelField> field = VoxelFieldManager::cur_field();
    if (!field) return true;
    const Vec3 point = item.position();
    // The id starts as OUT, so a lookup that sets nothing counts as not empty.
    int cell_x = 0, cell_z = 0, id = GMap::OUT;
    field->getMapXYInfoByWorld(point.x, point.y, point.z, cell_x, cell_z, id);
    return id == GMap::EMPTY;
}

/// Where the cell is taken, only the height of `point` counts, above `refuge`.
void place(Object& item, Vec3 point, Vec3 refuge) {
    // The item moves before the check because the lookup needs its world position.
    item.set_local_position(point);
    if (!is_over_empty_cell(item)) item.set_local_position({refuge.x, point.y, refuge.z});
}

Vec3i grid_for(std::size_t items) {
    if (items > 8) return {3, 3, 3};
    return {items > 1 ? 2 : 1, items > 2 ? 2 : 1, items > 4 ? 2 : 1};
}

}  // namespace

void EffVxDestroyEx::add_Inst(Ref<Object> item) {
    item->set_parent(object());
    _moving_list.push_back({item});
}

void EffVxDestroyEx::startNow() {
    if (_moving_list.empty()) return finishNow();
    int index = 0;
    for (ETT& item : _moving_list) {
        place(*item.inst, start_point(index++), center_position);
        item.dir = normalized(Vec3{Rng::real(-.5f, .5f), 1.f, Rng::real(-.5f, .5f)}) * .5f;
        item.glance_counter = 0;
        item.inst->set_active(true);
    }
    object().set_active(true);
}

Vec3 EffVxDestroyEx::start_point(int index) const {
    const Vec3i grid = grid_for(_moving_list.size());
    // Index 5 in a 2x2x2 grid gives {1, 2, 5} % 2 = {1, 0, 1}; indices past the last cell start
    // over.
    const Vec3i cell = Vec3i(index / (grid.y * grid.z), index / grid.z, index) % grid;
    return center_position + (Vec3(cell) - Vec3(grid - 1) / 2.f) * particle_gap;
}

void EffVxDestroyEx::RemoveThis(Ref<Object> item) {
    std::erase_if(_moving_list, [&](const ETT& carried) { return !carried.inst || carried.inst == item; });
    if (_moving_list.empty()) finishNow();
}

void EffVxDestroyEx::on_update() {
    for (ETT& item : _moving_list) {
        if (item.inst) carry(item, Time::delta());
    }
    // Erasing waits until the loop over the list is done.
    RemoveThis(nullptr);
}

void EffVxDestroyEx::carry(ETT& item, float seconds) const {
    const Vec3 before = item.inst->local_position();
    Vec3 next = before + item.dir * velocity * seconds;
    item.dir.y -= gravity * seconds;
    if (next.y <= floor_h) {
        item.dir.y *= -reduce_ny;
        ++item.glance_counter;
        // Mirrors the overshoot: with the floor at 0, a height of -.1 becomes .1.
        next.y = 2.f * floor_h - next.y;
    }
    place(*item.inst, next, before);
    if (item.glance_counter > max_glance) release(*std::exchange(item.inst, nullptr));
}

void EffVxDestroy::burst(int pieces) {
    for (int made = 0; made < pieces; ++made) add_Inst(instantiate(pick_one(piece_templates)));
    startNow();
}

}  // namespace vorn
