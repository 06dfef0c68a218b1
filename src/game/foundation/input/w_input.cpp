/*
 * Copies the frame's touches into a fixed number of slots and answers queries from those slots. An
 * update first frees the slots whose finger has gone, then gives each touch to the slot that holds
 * its finger or, failing that, to a free one. `init` has to make the slots first; with none,
 * touches are dropped. The queries that look for a pushed or released slot also note its position,
 * which then stays until another such query succeeds.
 */
#include "game/foundation/input/w_input.h"

#include "game/foundation/objects/def.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(WInput)

using enum WInput::INPUT_ST;

void WInput::InputInst::setNewPosition(bool is_new_input, Vec2 to) {
    // For a new touch all three positions become the same, so neither the distance nor the last
    // step carries over from the slot's earlier finger.
    if (is_new_input) start_position = position = to;
    prv_position = std::exchange(position, to);
}

float WInput::InputInst::getDist() {
    n = normalized(position - start_position);
    d = glm::distance(position, start_position);
    return d;
}

Ref<WInput> WInput::instance() {
    if (const Ref<WInput> found = scene_instance<WInput>()) return found;
    const Ref<WInput> made = scene_instance_or_new<WInput>();
    made->object().set_position(Vec3(-11111.f));
    return made;
}

void WInput::init(int slot_count) {
    // The slots are rebuilt only when their number changes; with the same number, touches in
    // progress keep their state.
    if (slot_count != max_input()) _input_arr.assign(std::max(slot_count, 0), {});
    _first_state = NONE;
}

void WInput::resetAllInput() {
    for (InputInst& slot : _input_arr) slot.state = NONE;
    _first_state = NONE;
}

void WInput::InputUpdate() {
    if (Input::touches().empty()) return resetAllInput();
    for (InputInst& slot : _input_arr) {
        // A released slot stays POPED until an update in which the engine no longer lists its
        // finger; then it is freed here, or by the reset above when there are no touches at all.
        // Freeing comes before the loop below, so that a new finger can take the slot in the same
        // update.
        if (slot.state == NONE || find_touch(slot.uid)) continue;
        slot.uid = -1;
        slot.state = NONE;
    }
    for (const Touch& touch : Input::touches()) setInput(touch);
}

void WInput::InputUpdate_N_firstState() {
    InputUpdate();
    _first_state = NONE;
    // First means the lowest slot, not the oldest touch: when slot 0 is freed while slot 1 is
    // held, slot 1 becomes the first.
    const auto first = std::ranges::find_if(_input_arr, [](const InputInst& slot) { return slot.state != NONE; });
    if (first == _input_arr.end()) return;
    _first_state = first->is_down() ? PUSHED : POPED;
    _first_act_pos = first->position;
}

void WInput::getInputMouse() {
    if (_input_arr.empty()) return;
    InputInst& slot = _input_arr.front();
    if (Input::was_released(Key::mouse_left)) {
        if (slot.is_down()) slot.state = POPED;
    } else if (Input::was_pressed(Key::mouse_left)) {
        slot.uid = MOUSE_INPUT_ID;
        slot.state = PUSHED;
        slot.setNewPosition(true, Input::mouse_position());
    } else if (slot.is_down()) {
        slot.setNewPosition(false, Input::mouse_position());
        // A press stays PUSHED until the pointer leaves its start. From then on it is DRAG, even
        // if the pointer comes back to the start.
        if (slot.getDist() > DEF::ZERO) slot.state = DRAG;
    } else {
        slot.state = NONE;
    }
}

bool WInput::note_position(bool (*matches)(const InputInst&)) {
    const auto found = std::ranges::find_if(_input_arr, matches);
    if (found != _input_arr.end()) _cur_pos = found->position;
    return found != _input_arr.end();
}

bool WInput::is_pushed() {
    return note_position([](const InputInst& slot) { return slot.is_down(); });
}
bool WInput::is_poped() {
    return note_position([](const InputInst& slot) { return slot.state == POPED; });
}

bool WInput::is_idle() const {
    return std::ranges::all_of(_input_arr, [](const InputInst& slot) { return slot.state == NONE; });
}

int WInput::searchByInputUID(int uid) const {
    return index_where(_input_arr, [&](const InputInst& slot) { return slot.state != NONE && slot.uid == uid; });
}

int WInput::setInput(const Touch& touch) {
    const int slot = searchByInputUID(touch.id);
    if (slot < 0) return insertInput(touch);
    setInput(slot, touch);
    return -1;
}

int WInput::insertInput(const Touch& touch) {
    const int free = index_where(_input_arr, [](const InputInst& slot) { return slot.state == NONE; });
    // With every slot in use, the extra finger is passed over and tried again at the next update.
    if (free < 0) return -1;
    _input_arr[free].uid = touch.id;
    setInput(free, touch);
    return free;
}

void WInput::setInput(int slot, const Touch& touch) {
    InputInst& held = _input_arr.at(slot);
    switch (touch.phase) {
        case Touch::Phase::began:
            held.state = PUSHED;
            held.setNewPosition(true, touch.position);
            break;
        case Touch::Phase::moved:
            held.state = DRAG;
            held.setNewPosition(false, touch.position);
            held.getDist();
            break;
        case Touch::Phase::ended: held.state = POPED; break;
        case Touch::Phase::still:
        case Touch::Phase::cancelled: break;
    }
}

std::optional<Touch> find_touch(int finger) {
    const auto touches = Input::touches();
    const auto found = std::ranges::find(touches, finger, &Touch::id);
    return found == touches.end() ? std::nullopt : std::optional(*found);
}

}  // namespace vorn
