/*
 * Flies a pool of chunks through a burst that can be replayed. A layout stores the start,
 * direction and speed variation of the chunks and chooses between plain flight and growth;
 * starting puts the chunks back at those values and runs the timer. Updates then move them in one
 * of four modes until the time is up or they have all settled, after which they may lie still for
 * a while before the object is deactivated. Positions and the floor are in the object's local
 * space.
 */
#include "game/effects/debris/gun_eff_inst.h"

#include "game/effects/core/particles.h"

namespace vorn {

REGISTER_COMPONENT(GunEffInst)

namespace {

/// The cells on the sides and the top of the block, from the bottom layer up.
std::vector<Vec3> shell_cells(const GunEffInst::Block& block) {
    const Vec3i last = block.counts - 1;
    // Centred sideways only, so the bottom layer stays at height 0.
    const Vec3 middle = flattened(Vec3(last) / 2.f);
    std::vector<Vec3> cells;
    for (int y = 0; y <= last.y; ++y) {
        for (int x = 0; x <= last.x; ++x) {
            for (int z = 0; z <= last.z; ++z) {
                // The top layer is full and the lower ones are rims: 3x3x3 gives 8 + 8 + 9 = 25
                // cells.
                const bool on_shell = y == last.y || x == 0 || x == last.x || z == 0 || z == last.z;
                if (on_shell) cells.push_back((Vec3(x, y, z) - middle) * block.cell_size);
            }
        }
    }
    return cells;
}

/// Away from the middle of the block's floor, scattered sideways.
Vec3 scattered_outward(Vec3 cell, const GunEffInst::Block& block) {
    // The added .3 of a cell lets a cell in the middle scatter too; its own offset of zero would
    // cancel the random factor.
    const Vec3 scatter = flattened((cell + .3f * block.cell_size) * random_within(block.random_spread));
    // The bottom layer flies upward as well: with cells 1 high, the heights 0 and 1 give 1.3 and
    // 3.3.
    return Vec3(cell.x, 2.f * cell.y + 1.3f * block.cell_size.y, cell.z) + scatter;
}

}  // namespace

// Can be called again to change the size of the pool. The flattening and drop settings keep their
// values.
void GunEffInst::init(int chunk_count, float low_depth) {
    for (const ETT& chunk : bloodys) destroy(chunk.go);
    bloodys.clear();
    for (int index = 0; index < chunk_count; ++index) {
        bloodys.push_back({.go = instantiate(pick_one(bloody_templates), {.parent = object()})});
    }
    _low_depth = low_depth;
    _state = ST::NONE;
    _use_force = false;
    _reflection_f = 0.f;
    _afrer_tick = -1.f;
}

void GunEffInst::setBoxPositionForBoom(const Block& block, const Flight& flight, float boom_rate) {
    lay_out_shell(block, flight,
                  [&](Vec3 cell) { return scattered_outward(cell, block) * Vec3(boom_rate, 1.f, boom_rate); });
}

void GunEffInst::setBoxPosition(const Block& block, const Flight& flight, float add_up) {
    lay_out_shell(block, flight, [&](Vec3 cell) { return scattered_outward(cell, block) + axis::up * add_up; });
}

void GunEffInst::setBoxPositionForScaleUp(const Block& block, const Flight& flight, Vec3 spread_rate,
                                          float final_scale) {
    lay_out_shell(block, flight, [&](Vec3 cell) { return scattered_outward(cell, block) * spread_rate; });
    // Set after the layout, which switches growth off.
    _scale_up_style = true;
    _final_scale = final_scale;
}

void GunEffInst::setOriginPosition(Vec3 local_origin, Vec3 direction, Vec3 random_turn, const Flight& flight) {
    begin_layout(local_origin, flight);
    for (ETT& chunk : bloodys) place(chunk, {}, from_euler(random_within(random_turn)) * direction, flight);
}

void GunEffInst::setOriginPositionForBombScaleUp(Vec3 local_origin, Vec3 random_direction, const Flight& flight,
                                                 float growth_speed, float rise_height, float hide_distance) {
    begin_layout(local_origin, flight);
    // For (1, 1, 1) the directions lie between (-1, 1, -1) and (1, 2, 1), so they point upward.
    const Vec3 low = random_direction * Vec3(-1.f, 1.f, -1.f);
    const Vec3 high = random_direction * Vec3(1.f, 2.f, 1.f);
    for (ETT& chunk : bloodys) place(chunk, {}, random_between(low, high), flight);
    _scale_up_style = true;
    // Here the value is growth per second, whereas swell reads it as the total growth.
    _final_scale = growth_speed;
    // A height above zero is what makes move choose billow over swell.
    _move_distance_limited = rise_height;
    _limited_local_h = hide_distance;
}

void GunEffInst::begin_layout(Vec3 local_origin, const Flight& flight) {
    _force = flight.force;
    _fly_velocity = flight.velocity;
    _scale_up_style = false;
    _move_distance_limited = -1.f;
    object().set_local_position(local_origin);
    // The floor depends on the object's height, so it follows the move.
    recalulateLowBottom();
}

void GunEffInst::lay_out_shell(const Block& block, const Flight& flight,
                               const std::function<Vec3(Vec3 cell)>& direction_of) {
    begin_layout(block.local_origin, flight);
    const std::vector<Vec3> cells = shell_cells(block);
    // Cells run from the bottom up, so too few chunks leave the top bare. Chunks beyond the cells
    // keep what they had.
    for (std::size_t index = 0; index < std::min(cells.size(), bloodys.size()); ++index) {
        place(bloodys[index], cells[index], direction_of(cells[index]), flight);
    }
}

void GunEffInst::place(ETT& chunk, Vec3 start, Vec3 direction, const Flight& flight) {
    chunk.start_coord = start;
    chunk.n = chunk.n_original = normalized(direction);
    chunk.random_fly_v_rate = flight.random_rate > 0.f ? ShowRng::real(-flight.random_rate, flight.random_rate) : 0.f;
    chunk.stoped = false;
    chunk.go->set_local_position(start);
    chunk.go->set_local_rotation({});
    chunk.go->set_local_scale(1.f);
}

void GunEffInst::setStartCoord(Vec3 low, Vec3 high) {
    // Shows at the next start. A layout overwrites it, so it belongs after the layout.
    for (ETT& chunk : bloodys) chunk.start_coord = random_between(low, high);
}

void GunEffInst::setLowDepth(float depth) {
    _low_depth = depth;
    recalulateLowBottom();
}

void GunEffInst::recalulateLowBottom() {
    constexpr float least_scale = .0005f;
    // At height 2 with a low depth of 1 the floor is at -3, and a scale of .5 makes that -6 in
    // local units. A new scale counts from the next recalculation; one near zero is not divided
    // by.
    _low_bottom = -std::abs(object().local_position().y + _low_depth);
    const float scale = object().local_scale().y;
    if (std::abs(scale) > least_scale) _low_bottom /= scale;
}

void GunEffInst::startNow(float seconds, std::optional<float> velocity, std::optional<bool> use_force,
                          std::optional<float> bounce) {
    _state = ST::RUN;
    for (ETT& chunk : bloodys) {
        chunk.go->set_local_position(chunk.start_coord);
        chunk.go->set_local_scale(1.f);
        // Force and bounces change the direction in flight, so a replay needs the original.
        chunk.n = chunk.n_original;
        chunk.stoped = false;
    }
    _fly_velocity = velocity.value_or(_fly_velocity);
    _use_force = use_force.value_or(_use_force);
    _reflection_f = bounce.value_or(_reflection_f);
    recalulateLowBottom();
    _ticker.setInfoAndStart(seconds, false);
    lingering_ = false;
}

void GunEffInst::offEffect() {
    _state = ST::NONE;
    object().set_active(false);
}

// Shows the chunks that billow has hidden and clears their distance, ready for the next start.
void GunEffInst::finishEff() {
    for (ETT& chunk : bloodys) {
        chunk.moving_dist = 0.f;
        chunk.go->set_active(true);
    }
    offEffect();
}

void GunEffInst::on_update() {
    if (_state != ST::RUN) return;
    const float seconds = Time::delta();
    if (lingering_) {
        if (_after_ticker.runTick(seconds)) finishEff();
        return;
    }

    const bool time_is_up = _ticker.runTick(seconds);
    bool all_settled = true;
    // Moves the remaining chunks even when one has not settled. An empty pool counts as settled
    // and ends the flight at once.
    for (ETT& chunk : bloodys) all_settled &= move(chunk, seconds);
    if (time_is_up || all_settled) end_flight();
}

void GunEffInst::end_flight() {
    if (_afrer_tick <= 0.f) return finishEff();
    lingering_ = true;
    _after_ticker.setInfoAndStart(_afrer_tick, false);
}

bool GunEffInst::move(ETT& chunk, float seconds) {
    // A velocity of 2 with a rate of .25 moves a chunk at 2.5 units a second while its direction
    // has length 1.
    const Vec3 step = chunk.n * (_fly_velocity * seconds * (1.f + chunk.random_fly_v_rate));
    // The growth modes return before the force is added, so it does not act on them.
    if (_scale_up_style) return _move_distance_limited > 0.f ? billow(chunk, step, seconds) : swell(chunk, step);
    if (_use_force) chunk.n += _force * seconds;
    return _just_drop_finished ? land(chunk, step) : bounce(chunk, step, seconds);
}

bool GunEffInst::bounce(ETT& chunk, Vec3 step, float seconds) const {
    constexpr float flat_height = .2f;
    constexpr float resting_speed = .01f;
    // Without a bounce factor there is no floor and the chunk does not settle, so the timer ends
    // the flight.
    if (_reflection_f <= 0.f) {
        chunk.go->set_local_position(chunk.go->local_position() + step);
        return false;
    }
    if (!step_to_floor(chunk, step)) return false;

    // The floor reflects the flight as it was before this frame's pull.
    const Vec3 pull = _use_force ? _force * seconds : Vec3();
    // With a pull of -.2, a direction of -1.2 and a factor of .5, the reflected height is .5 and
    // the new direction .3. The sideways parts shrink by the same factor.
    const Vec3 reflected = (chunk.n - pull) * Vec3(1.f, -1.f, 1.f) * _reflection_f;
    chunk.n = reflected + pull;

    const Vec3 scale = chunk.go->local_scale();
    // Contacts flatten the chunk to .7, .49, .34, .24 and .17 of its height, and then no further.
    if (_pressed_down && scale.y > flat_height) chunk.go->set_local_scale(scale * Vec3(1.2f, .7f, 1.2f));
    // Judged without the pull, which would otherwise keep a resting chunk above the limit.
    return glm::length(reflected) <= resting_speed;
}

bool GunEffInst::land(ETT& chunk, Vec3 step) const {
    if (chunk.stoped) return true;
    // The frame of the contact still reports false; the chunk counts as settled from the next one.
    chunk.stoped = step_to_floor(chunk, step);
    if (chunk.stoped && _pressed_down) chunk.go->set_local_scale({2.f, .35f, 2.f});
    return false;
}

bool GunEffInst::swell(ETT& chunk, Vec3 step) const {
    // Growth is complete when the ticker's f reaches 2 / pi, about .64. The step has then shrunk
    // to zero, so a chunk still in the air hangs there until the timer ends the flight.
    const float growth = std::min(_ticker.f * pi / 2.f, 1.f);
    if (!chunk.stoped) chunk.go->set_local_scale(1.f + _final_scale * growth);
    return land(chunk, step * (1.f - growth));
}

bool GunEffInst::billow(ETT& chunk, Vec3 step, float seconds) const {
    const Vec3 position = chunk.go->local_position();
    const float risen = std::abs(position.y - chunk.start_coord.y);
    chunk.stoped |= risen >= _move_distance_limited;
    if (chunk.stoped) {
        // Past the limit the drift slows with height: a limit of 2 and a rise of 2.5 leave .8
        // cubed, about half the step.
        step *= std::pow(_move_distance_limited / risen, 3.f);
    } else {
        chunk.go->set_local_scale(chunk.go->local_scale() + _final_scale * seconds);
    }
    chunk.go->set_local_position(position + step);
    // The distance includes the rise, not just the drift after it.
    chunk.moving_dist += glm::length(step);
    if (chunk.stoped && chunk.moving_dist >= _limited_local_h) chunk.go->set_active(false);
    // A chunk that has risen counts as settled while it still drifts, so the flight ends once the
    // last one has risen.
    return chunk.stoped;
}

bool GunEffInst::step_to_floor(const ETT& chunk, Vec3 step) const {
    const Vec3 next = chunk.go->local_position() + step;
    chunk.go->set_local_position({next.x, std::max(next.y, _low_bottom), next.z});
    return next.y <= _low_bottom;
}

}  // namespace vorn
