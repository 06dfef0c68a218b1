/*
 * Runs a row of entries frame by frame: run drops entries without an object, turns the finger into
 * a velocity, moves the row, picks the entry nearest the parent's origin and may offer it for
 * choice. _center is the row's own position, so it is 0 with the first entry in the middle and
 * -_far_end with the last. Lost entries have to go first, because the later steps read the
 * objects' positions.
 */
#include "game/ui/scroll/scroll_view.h"

#include "engine/platform/device.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/math_util.h"

namespace vorn {
namespace {

/// The view does not own its entries, so one may be destroyed while it is listed.
bool has_lost_its_object(const ScrollList::ETT& entry) { return !entry.go; }

}  // namespace

REGISTER_COMPONENT(SnapScroller)
REGISTER_COMPONENT(ScrollView)
REGISTER_COMPONENT(VerticalScrollView)

using enum WInput::INPUT_ST;

// Clears only the numbers: the object keeps its position until apply_scroll runs again.
void SnapScroller::resetAll() {
    _drag = {};
    _prv_pushed = _is_draging = false;
    _center = _velocity = 0.f;
    _selected.reset();
}

void SnapScroller::addToTail(std::string tag, float half_length, Ref<Object> entry) {
    append({std::move(tag), entry, half_length});
}

void SnapScroller::arrange() {
    std::erase_if(_list, has_lost_its_object);
    _far_end = 0.f;
    for (int index = 0; index < ett_count(); ++index) {
        // Neighbours touch each other: half lengths of 1, 2 and 1 put the entries at 0, 3 and 6,
        // and leave _far_end at 6.
        if (index > 0) _far_end += _list[index - 1].r + _list[index].r;
        Vec3 position;
        position[scroll_axis()] = _far_end;
        _list[index].go->set_local_position(position);
    }
}

void SnapScroller::setCurSelect(int index) {
    arrange();
    _center = 0.f;
    if (_list.empty()) return;
    // The row moves against the entry's place: an entry at 3 is in the middle when _center is -3.
    _center = -(has_index(_list, index) ? _list[index] : _list.back()).go->local_position()[scroll_axis()];
    apply_scroll();
}

void SnapScroller::run() {
    if (std::ranges::any_of(_list, has_lost_its_object)) arrange();
    read_finger();
    if (_is_draging && finger_axis() == scroll_axis()) follow_finger();
    const bool is_in_range = move();
    update_selection();
    if (is_in_range) offer_choice();
}

void SnapScroller::read_finger() {
    const Ref<WInput> input = WInput::instance();
    _is_draging = false;
    if (input->first_state() == NONE) {
        _prv_pushed = false;
        // Cleared here and not on release, because release_speed still needs the time of the drag.
        _drag._drag_tick = 0.f;
    } else if (input->first_state() == POPED) {
        _drag.move(input->first_cur_pos());
        _velocity = _drag.release_speed(finger_axis(), _velocity, 1.f);
    } else {
        // The first frame of a touch only marks the start; it counts as dragging from the second,
        // when there is a step to measure.
        _is_draging = std::exchange(_prv_pushed, true);
        _is_draging ? _drag.move(input->first_cur_pos()) : _drag.begin(input->first_cur_pos());
        _drag._drag_tick += Time::delta();
    }
}

void SnapScroller::follow_finger() {
    // A finger that lingers starts a new fling.
    constexpr float longest_fling = .4f;
    if ((_drag._cur_coord - _drag._prv_coord)[scroll_axis()] < 1.f && _drag._drag_tick > longest_fling) {
        _drag._start_coord = _drag._prv_coord;
        _drag._drag_tick = DragGauge::shortest_drag;
    }
    _velocity = _drag.follow_speed(scroll_axis()).value_or(_velocity);
}

bool SnapScroller::move() {
    constexpr float friction = 10.f;
    // A released row slows evenly: a speed of 5 is gone after half a second.
    if (!_is_draging) _velocity = move_towards(_velocity, 0.f, friction * Time::delta());
    const bool is_held_in_range = is_stop_to_object && WInput::instance()->first_state() != PUSHED;
    // A free row at rest has nothing to do. A held one goes on even at rest, so that it can glide,
    // stay in range and be offered for choice.
    if (!is_held_in_range && std::abs(_velocity) <= .0001f) return false;

    // _selected is a copy from the previous frame, so its object may be gone by now.
    if (is_held_in_range && std::abs(_velocity) < move_to_target_velocity && _selected && _selected->go) {
        const Vec3 offset(offset_of(*_selected), 0.f);
        // With the entry at 2, a glide speed of 10 and a frame of .02 seconds, the row moves by
        // -.2. The step never passes the target.
        _center -= move_towards(Vec3(), offset, move_to_target_velocity * Time::delta())[scroll_axis()];
        _velocity = 0.f;
    }
    _center += _velocity * Time::delta();
    const bool is_in_range = is_held_in_range && keep_in_range();
    apply_scroll();
    return is_in_range;
}

bool SnapScroller::keep_in_range() {
    const float wanted = _center;
    // The max keeps the lower bound from rising above the upper one, which std::clamp does not
    // allow.
    _center = std::clamp(wanted, -std::max(_far_end, 0.f), 0.f);
    return _center == wanted;
}

Vec2 SnapScroller::offset_of(const ETT& entry) const { return entry.go->local_position() + object().local_position(); }

void SnapScroller::update_selection() {
    const auto nearest =
        std::ranges::min_element(_list, {}, [this](const ETT& entry) { return glm::length(offset_of(entry)); });
    const Ref<Object> old = _selected ? _selected->go : nullptr;
    _selected = nearest == _list.end() ? std::nullopt : std::optional(*nearest);
    if (_selected) {
        // Closeness falls from 1 in the middle to 0 at one half length away: a distance of 1 with
        // r at 2 gives .5.
        const float closeness = clamp01(1.f - distance_for_scale(offset_of(*_selected)) / _selected->r);
        _selected->go->set_local_scale(1.f + target_scale_up * MathUtil::getAccelNormalizeForward(closeness));
    }
    if (old == (_selected ? _selected->go : nullptr)) return;
    // Just the current entry is scaled each frame, so the former one has to get its normal size
    // back here.
    if (old) old->set_local_scale(1.f);
    // The pointer leads into _selected, which the next frame overwrites, so a listener must copy
    // what it wants to keep.
    change_ett_callback_func(_selected ? &*_selected : nullptr);
}

void SnapScroller::offer_choice() {
    const float height = WInput::instance()->first_cur_pos().y / Screen::size().y;
    if (!WInput::is_tapped() || _velocity > .001f || height < .4f || height > .6f) return;
    const ETT middle = first_where(_list, [this](const ETT& entry) { return glm::length(offset_of(entry)) < entry.r; });
    // The entry must have arrived, to within .01, so a tap during the glide chooses nothing.
    if (middle.go && glm::length(offset_of(middle)) <= .01f) choice_ett_callback_func(middle);
}

void ScrollView::resetAll() {
    SnapScroller::resetAll();
    _do_not_action = false;
}

void ScrollView::on_update() {
    // A pause stops the whole frame: finger, friction and selection all stand still.
    if (!_do_not_action) run();
}

}  // namespace vorn
