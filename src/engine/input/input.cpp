/*
 * Collects what the window reports and turns it into one steady snapshot a frame. Setters queue
 * finger events by id and key changes by key; `begin_frame` takes from these queues and updates
 * what the getters read. Keys advance first, because the mouse and the key sticks make their
 * fingers from the new key states. Those fingers enter the same queues and are shown in the same
 * frame.
 */
#include "engine/input/input.h"

#include <deque>

#include "engine/input/key_stick.h"

namespace engine {

namespace {

// Follows the touch screen's ids 0 to 9; the key sticks use ids from 11 on.
constexpr int mouse_finger = 10;

struct FingerEvent {
    Touch::Phase phase;
    // Empty when an end or a cancellation names no place; a beginning or a move has one.
    std::optional<Vec2> position;
};

struct KeyState {
    std::deque<bool> changes;  // shown one a frame, so that the quickest tap is seen
    bool held = false;
    bool was_held = false;
};

std::map<int, std::deque<FingerEvent>> pending;
std::vector<Touch> shown;
std::array<KeyState, static_cast<std::size_t>(Key::count)> keys;
Vec2 pointer;
// The pointer may have moved on by the frame that shows the press, so the place of the press is
// kept apart.
Vec2 pointer_at_press;

KeyState& state_of(Key key) { return keys.at(static_cast<std::size_t>(key)); }

// Skips whatever is left of an earlier touch, such as a cancellation for a finger that was not
// down. Later events stay queued: down, move and up before one frame are shown as began, moved and
// ended in three frames.
void begin_touch(int id, std::deque<FingerEvent>& events) {
    while (!events.empty() && events.front().phase != Touch::Phase::began) events.pop_front();
    if (events.empty()) return;
    shown.push_back({.id = id, .position = *events.front().position});
    events.pop_front();
}

/// All waiting moves are one; an end waits for a frame of its own.
void continue_touch(Touch& touch, std::deque<FingerEvent>& events) {
    const Vec2 before = touch.position;
    const auto is_end = [](const FingerEvent& event) {
        return event.phase == Touch::Phase::ended || event.phase == Touch::Phase::cancelled;
    };
    for (; !events.empty() && !is_end(events.front()); events.pop_front()) touch.position = *events.front().position;

    // After a move the end stays in the queue, so the touch is seen at its last place before it is
    // over.
    if (touch.position != before) {
        touch.phase = Touch::Phase::moved;
    } else if (!events.empty()) {
        touch.phase = events.front().phase;
        touch.position = events.front().position.value_or(before);
        events.pop_front();
    }
    touch.delta = touch.position - before;
}

void advance_keys() {
    for (KeyState& key : keys) {
        // Done for keys without changes too, or a press would be reported again in the next frame.
        key.was_held = key.held;
        if (key.changes.empty()) continue;
        key.held = key.changes.front();
        key.changes.pop_front();
    }
}

void make_mouse_and_key_fingers() {
    const bool is_new = Input::was_pressed(Key::mouse_left), is_held = Input::is_held(Key::mouse_left);
    // A stick that took the press keeps the mouse through its release, so no mouse finger is begun
    // or lifted for it.
    if (KeyStick::press_all(is_new, is_held)) return;
    if (is_new) {
        Input::finger_down(mouse_finger, pointer_at_press);
    } else if (is_held) {
        Input::finger_move(mouse_finger, pointer);
    } else if (Input::was_released(Key::mouse_left)) {
        Input::finger_up(mouse_finger);
    }
}

}  // namespace

std::span<const Touch> Input::touches() { return shown; }

bool Input::is_held(Key key) { return state_of(key).held; }
bool Input::was_pressed(Key key) { return state_of(key).held && !state_of(key).was_held; }
bool Input::was_released(Key key) { return !state_of(key).held && state_of(key).was_held; }
Vec2 Input::mouse_position() { return pointer; }

void Input::finger_down(int id, Vec2 position) { pending[id].push_back({Touch::Phase::began, position}); }
void Input::finger_move(int id, Vec2 position) { pending[id].push_back({Touch::Phase::moved, position}); }
void Input::finger_up(int id, std::optional<Vec2> position) { pending[id].push_back({Touch::Phase::ended, position}); }

void Input::set_key(Key key, bool held) {
    KeyState& state = state_of(key);
    // Compares with the newest queued change, not with the shown state, so key repeats add nothing
    // while a press still waits.
    if (held == (state.changes.empty() ? state.held : state.changes.back())) return;
    state.changes.push_back(held);
    if (key == Key::mouse_left && held) pointer_at_press = pointer;
}

void Input::set_mouse_position(Vec2 position) { pointer = position; }

void Input::release_all() {
    // Replaces the waiting events rather than adding to them. Entries of `pending` are not erased,
    // so each shown touch is reached here.
    for (auto& [id, events] : pending) events = {{Touch::Phase::cancelled, std::nullopt}};
    for (KeyState& key : keys) key.changes = {false};
}

void Input::begin_frame() {
    advance_keys();
    make_mouse_and_key_fingers();

    // A finished touch has had its one frame. It goes before the queues are read, so that the same
    // id can begin anew.
    std::erase_if(shown, [](const Touch& touch) { return touch.is_over(); });
    for (Touch& touch : shown) touch = {touch.id, Touch::Phase::still, touch.position, Vec2(0.f)};
    for (auto& [id, events] : pending) {
        const auto touch = std::ranges::find(shown, id, &Touch::id);
        touch == shown.end() ? begin_touch(id, events) : continue_touch(*touch, events);
    }
}

}  // namespace engine
