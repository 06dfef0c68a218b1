#pragma once

#include "game/prelude.h"

namespace vorn {
class VornNewPad;
}

namespace playtest {

using namespace vorn;

/// The bot's only way to act: two thumbs on the sticks and a finger for buttons.
class Hands {
public:
    /// Call once a frame, first. While it answers true a tap is under way and nothing else may be done.
    bool run_tap();

    /// Lets go of the sticks and taps.
    void tap(Vec2 pixel);
    /// False when there is no such button to press.
    bool tap(std::string_view button_name);
    bool tap(Ref<Object> button);
    /// Drags a finger sideways from a point.
    void swipe(Vec2 from, float pixels);
    void press_back();

    /// Directions in the world; zero lets go.
    void walk(Ref<VornNewPad> pad, Vec3 direction) { left_.hold(pad, direction); }
    void aim(Ref<VornNewPad> pad, Vec3 direction) { right_.hold(pad, direction); }
    void lift_all();

private:
    class Thumb {
    public:
        explicit Thumb(int finger) : finger_(finger) {}
        void hold(Ref<VornNewPad> pad, Vec3 direction);
        void lift();

    private:
        int finger_;
        std::optional<Vec2> pressed_at_;
        int frames_ignored_ = 0;
    };

    Thumb left_{1}, right_{2};
    std::optional<int> gesture_frame_;
    Vec2 gesture_start_;
    float gesture_travel_ = 0.f;
    bool is_back_key_ = false;
};

}  // namespace playtest
