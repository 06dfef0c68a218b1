#pragma once

#include <functional>

#include "engine/platform/window.h"
#include "game/prelude.h"

namespace playtest {

using namespace vorn;

/// A command that did not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Steps the real loop as fast as it goes, and draws only for a picture.
class Driver {
public:
    explicit Driver(std::string first_scene) : first_scene_(std::move(first_scene)) {}

    float frame_seconds = 1.f / 60.f;
    /// Changes, before each frame, what the game only shows, where the game lets that be changed: it leaves out the
    /// pooled effects, impacts and blasts, and draws the first tip of each curtain twice. What is played must not
    /// change.
    bool alters_show = false;
    /// Folds what was played into the state's `play` after each frame. It looks through the scene, so the benchmarks,
    /// which time the frames, leave it out.
    bool notes_play = false;

    /// Loads the first scene, unless that has happened.
    void boot();
    void load_scene(const std::string& name);

    /// Throws a Failure when the frame had a fault.
    void step();
    /// Calls `act` before each frame. False when the time ran out before `done`; without `done` it just runs.
    bool run(double seconds, const std::function<bool()>& done = {}, const std::function<void()>& act = {});

    /// Of the last frame run, with what was done before it, such as drawing.
    struct FrameCost {
        double wall_ms = 0.;
        double main_thread_ms = 0.;  // processor time
    };
    const FrameCost& last_frame() const { return last_frame_; }

    void tap(Vec2 pixel);
    /// Opens one of `mode` at the first call.
    Window& window(Window::Mode mode = Window::Mode::offscreen);

private:
    void alter_show();

    std::string first_scene_;  // empty once booted
    Ref<Component> shown_curtain_, altered_effects_;
    std::unique_ptr<Window> window_;
    FrameCost last_frame_;
};

}  // namespace playtest
