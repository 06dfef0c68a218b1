/*
 * Turns wishes about directions and buttons into touch and key input, spread over frames. The
 * thumbs touch the screen as soon as they are held or lifted, while taps, swipes and the back key
 * are only stored, for run_tap to play one frame a call. Starting a gesture lifts both thumbs and
 * drops any gesture under way, so there is one at a time.
 */
#include "playtest/bot/hands.h"

#include "engine/input/input.h"
#include "engine/input/pointing.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "playtest/buttons.h"

namespace playtest {

namespace {

constexpr int tapping_finger = 0;
constexpr int press_frame = 3, tap_release_frame = 6, swipe_release_frame = 40, frames_of_rest = 12;
constexpr float stick_yaw = 45.f;  // stick-up is the world's yaw -45

}  // namespace

void Hands::Thumb::hold(Ref<VornNewPad> pad, Vec3 direction) {
    const Ref<Camera> camera = pad ? camera_showing(pad->object()) : nullptr;
    if (direction == Vec3(0.f) || !camera) return lift();

    const Vec3 centre = pad->base_img->position();
    // The first call only puts the finger down on the stick's centre; the push starts with the
    // next call.
    if (!pressed_at_) return Input::finger_down(finger_, pressed_at_.emplace(camera->world_to_screen(centre)));
    // A stick that was switched off when the thumb came down only takes a new press.
    frames_ignored_ = pad->act_state() == NewJoyPad::ST::NONE ? frames_ignored_ + 1 : 0;
    // Lifting forgets the press, so the next call with a direction presses anew.
    if (frames_ignored_ > 10) return lift();

    const Vec3 push = angle_axis(stick_yaw, axis::up) * normalized(flattened(direction));
    // Midway between the two radii: with 20 and 100 the finger goes 60 from the centre. A negative
    // minimum counts as 0.
    const float reach = (std::max(pad->min_radius_from_center_pivot, 0.f) + pad->radius_from_center_pivot) / 2.f;
    Input::finger_move(finger_, camera->world_to_screen(centre + Vec3(push.x, push.z, 0.f) * reach));
}

void Hands::Thumb::lift() {
    if (std::exchange(pressed_at_, std::nullopt)) Input::finger_up(finger_);
    frames_ignored_ = 0;
}

bool Hands::run_tap() {
    if (!gesture_frame_) return false;
    const int frame = ++*gesture_frame_;
    const int release_frame = gesture_travel_ == 0.f ? tap_release_frame : swipe_release_frame;
    if (is_back_key_) {
        Input::set_key(Key::back, frame == press_frame);
    } else if (frame == press_frame) {
        Input::finger_down(tapping_finger, gesture_start_);
    } else if (frame == release_frame) {
        Input::finger_up(tapping_finger);
    } else if (frame > press_frame && frame < release_frame) {
        const float progress = static_cast<float>(frame) / static_cast<float>(release_frame);
        Input::finger_move(tapping_finger, gesture_start_ + Vec2(gesture_travel_ * progress, 0.f));
    }
    // A tap goes up on frame 6 and ends on frame 18, a swipe on 40 and 52. The resting frames
    // still answer true.
    if (frame >= release_frame + frames_of_rest) gesture_frame_.reset();
    return true;
}

void Hands::swipe(Vec2 from, float pixels) {
    lift_all();
    gesture_frame_ = 0;
    gesture_start_ = from;
    gesture_travel_ = pixels;
    is_back_key_ = false;
}

void Hands::tap(Vec2 pixel) { swipe(pixel, 0.f); }

bool Hands::tap(std::string_view button_name) {
    const auto button = find_button(button_name);
    if (button) tap(button->centre());
    return button.has_value();
}

bool Hands::tap(Ref<Object> button) {
    const std::vector<Button> buttons = pressable_buttons();
    const auto found = std::ranges::find(buttons, button, &Button::object);
    if (found != buttons.end()) tap(found->centre());
    return found != buttons.end();
}

void Hands::press_back() {
    tap(Vec2(0.f));
    // Has to come after the tap, which clears the flag by way of swipe.
    is_back_key_ = true;
}

void Hands::lift_all() {
    left_.lift();
    right_.lift();
    if (!std::exchange(gesture_frame_, std::nullopt)) return;
    Input::finger_up(tapping_finger);
    Input::set_key(Key::back, false);
}

}  // namespace playtest
