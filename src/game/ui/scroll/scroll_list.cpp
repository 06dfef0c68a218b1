/*
 * Keeps the tagged entries of a scroll view and turns a finger's drag into speeds. Adding or
 * picking an entry ends in the subclass's arrange, which lays out the row again. DragGauge does
 * not read the clock: its owner feeds it positions and adds up _drag_tick.
 */
#include "game/ui/scroll/scroll_list.h"

#include "engine/platform/device.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(ScrollList)

int ScrollList::searchIdx(std::string_view tag) const {
    // An empty tag finds nothing, even if an entry was added with one.
    return tag.empty() ? -1 : index_where(_list, [&](const ETT& entry) { return entry.tag == tag; });
}

Ref<Object> ScrollList::getGoInList(int index) const { return has_index(_list, index) ? _list[index].go : nullptr; }

std::optional<ScrollList::ETT> ScrollList::pickEtt(int index) {
    if (!has_index(_list, index)) return std::nullopt;
    const ETT picked = _list[index];
    _list.erase(_list.begin() + index);
    arrange();
    return picked;
}

void ScrollList::destroyAllChild() {
    for (; !_list.empty(); _list.pop_back()) destroy(_list.back().go);
}

void ScrollList::append(ETT entry) {
    place_under(entry.go, object());
    _list.push_back(std::move(entry));
    arrange();
}

void ScrollList::apply_scroll() {
    Vec3 position = object().local_position();
    position[scroll_axis()] = _center;
    object().set_local_position(position);
}

float DragGauge::travel(int axis) const { return (_cur_coord - _start_coord)[axis] / Screen::size()[axis]; }

std::optional<float> DragGauge::follow_speed(int axis) const {
    constexpr float gain = 5.f;
    if (_drag_tick < .0001f) return std::nullopt;
    // A step of .01 screens with .1 seconds on the clock gives .01 / .1 * 10 * 5 = 5 units a
    // second.
    return (_cur_coord - _prv_coord)[axis] / Screen::size()[axis] / _drag_tick * _v_factor * gain;
}

float DragGauge::release_speed(int axis, float speed, float quick_seconds) {
    if (_drag_tick < shortest_drag) _drag_tick = quick_seconds;
    const float fling = travel(axis) / _drag_tick * _v_factor;
    return std::abs(fling) > std::abs(speed) ? fling : speed;
}

}  // namespace vorn
