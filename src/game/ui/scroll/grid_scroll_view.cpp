/*
 * Turns the movement of one finger into a velocity, and moves the list by it along the axis that
 * the subclass names. In each frame run() hands the touch to follow_finger() or release_finger(),
 * and then dragRun() advances _center, applies the scroll and, with no finger down, corrects the
 * list against its limits. arrange() places the cards and keeps the two end ones, from which
 * extent() measures the list.
 */
#include "game/ui/scroll/grid_scroll_view.h"

#include "engine/render/camera.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/util/etc_util.h"

namespace vorn {

REGISTER_COMPONENT(GridScroller)
REGISTER_COMPONENT(GridScrollView)
REGISTER_COMPONENT(GridVerticalScrollView)

namespace {

/// The place of an entry in lines of `per_line`: x is its line, y its place across it, from the line's middle.
Vec2 grid_cell(int index, int per_line) {
    per_line = std::max(per_line, 1);
    return {index / per_line, index % per_line - (per_line - 1) * .5f};
}

}  // namespace

void GridScroller::on_start() {
    set_enabled(!mother_control);
    anchor_limits();
    // run() does nothing before this, because the world limits are not anchored yet.
    _init_completed = true;
}

void GridScroller::on_update() {
    if (!mother_control) run();
}

// The limits are fixed to where the object stands at this moment, and do not follow it when it
// scrolls. Offsets of -3 and 3 at position 1 become -2 and 4.
void GridScroller::anchor_limits() { _world_limits = limits() + object().position()[scroll_axis()]; }

void GridScroller::resetAll() {
    releaseAllEtt();
    _prv_pushed = _is_draged = false;
    _velocity = _center = 0.f;
    _drag = {};
}

void GridScroller::addToTail(std::string tag, Ref<Object> card) { append({std::move(tag), card}); }

void GridScroller::arrange() {
    for (int index = 0; index < ett_count(); ++index) {
        if (const Ref<Object> card = _list[index].go) card->set_local_position(cell_position(index));
    }
    _first = getGoInList(0);
    _last = getGoInList(ett_count() - 1);
}

std::optional<Vec2> GridScroller::extent() const {
    if (!_first || !_last) return std::nullopt;
    // Rows run downward, so the first card can have the higher coordinate; sorting the two serves
    // both directions.
    const float first = _first->position()[scroll_axis()], last = _last->position()[scroll_axis()];
    return Vec2(std::min(first, last), std::max(first, last));
}

bool GridScroller::CheckNeedToScrollOrNot() const {
    const auto ends = extent();
    // Measured between the positions of the end cards, not their edges: 5 columns 2 units apart
    // span 8.
    return ends && ends->y - ends->x > limits().y - limits().x;
}

void GridScroller::run() {
    if (!_init_completed || is_no_scroll) return;
    const Ref<WInput> input = WInput::instance();
    const bool is_finger_down = input->is_pushed();
    if (is_finger_down) {
        follow_finger(input->cur_pos());
    } else if (input->is_poped()) {
        if (_is_draged) release_finger(input->cur_pos());
    } else {
        // Reached in the frame after a lift, so during the lift itself is_dragging() still tells a
        // drag from a tap.
        _prv_pushed = _is_draged = false;
        _drag._drag_tick = 0.f;
    }
    dragRun(is_finger_down);
}

void GridScroller::follow_finger(Vec2 position) {
    if (!std::exchange(_prv_pushed, true)) {
        // Decided once for each press: a finger that comes down outside the viewport moves
        // nothing, even if it slides in later.
        _is_draged = EtcUtil::IsInScissorTest(_collider_cam, position);
        _drag = {};
        _drag.begin(position);
    } else if (_is_draged) {
        _drag.move(position);
        _drag._drag_tick += Time::delta();
        // When the gauge has no speed to give, the former one is kept.
        _velocity = _drag.follow_speed(scroll_axis()).value_or(_velocity);
    }
}

void GridScroller::release_finger(Vec2 position) {
    _drag.move(position);
    _velocity = _drag.release_speed(scroll_axis(), _velocity, quick_drag_seconds());
    slow_down();
    // A finger that moved .008 of the screen made a tap by the default of .01, and one that moved
    // .02 made a drag.
    _is_draged = std::abs(_drag.travel(scroll_axis())) > no_drag_length;
}

void GridScroller::slow_down() { _velocity = move_towards(_velocity, 0.f, reduce_v * Time::delta()); }

void GridScroller::dragRun(bool is_finger_down) {
    if (!_is_draged) slow_down();
    if (is_finger_down && std::abs(_velocity) <= .0001f) return;
    // Applies without a finger only, so that a slow drag still moves the list. By the defaults, a
    // fling at 9 units a second stops at once, while one at 12 loses 4 a second and stops after
    // about half a second.
    if (!is_finger_down && std::abs(_velocity) < move_to_target_velocity) _velocity = 0.f;
    _center += _velocity * Time::delta();
    apply_scroll();
    // While a finger is down, the list can be pulled past its limits; it is put back after the
    // lift.
    if (!is_finger_down) check_limits();
}

/// A list that fits stays within the limits; a longer one keeps both covered.
void GridScroller::check_limits() {
    const auto ends = extent();
    if (!ends) return;
    const Vec2 slack = _world_limits - *ends;
    // Takes the smallest shift that lies between the two slacks. With limits 0 and 10, a long list
    // from 2 to 20 has slacks of -2 and -10 and moves by -2, to cover 0 again. A short one from 8
    // to 12 has -8 and -2, and also moves by -2, to end at 10. Slacks of opposite signs need no
    // shift.
    const float shift = std::clamp(0.f, std::min(slack.x, slack.y), std::max(slack.x, slack.y));
    if (std::abs(shift) < .0001f) return;
    Vec3 position = object().position();
    position[scroll_axis()] += shift;
    object().set_position(position);
    // Read back so that the next scroll goes on from the corrected place.
    _center = object().local_position()[scroll_axis()];
    _velocity = 0.f;
}

void GridScrollView::ChageLimitWidth(float left, float right) {
    screen_limited_width[LEFT] = left;
    screen_limited_width[RIGHT] = right;
    anchor_limits();
}

Vec3 GridScrollView::cell_position(int index) const { return {grid_cell(index, height_count) * grid_size, 0.f}; }

void GridVerticalScrollView::ChageLimitHeight(float bottom, float top) {
    screen_limited_height[BOTTOM] = bottom;
    screen_limited_height[TOP] = top;
    anchor_limits();
}

bool GridVerticalScrollView::destroyEtt(int index) {
    const auto picked = pickEtt(index);
    if (picked) destroy(picked->go);
    return picked.has_value();
}

Vec3 GridVerticalScrollView::cell_position(int index) const {
    const Vec2 cell = grid_cell(index, width_count);
    // Lines run downward, hence the minus. With a width_count of 3 and a grid_size of 2 by 2,
    // entry 5 is in cell (1, 1) and lands at (2, -2).
    return {cell.y * grid_size.x, -cell.x * grid_size.y, 0.f};
}

}  // namespace vorn
