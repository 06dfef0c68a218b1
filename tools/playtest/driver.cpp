#include "playtest/driver.h"

#include "bench/timing.h"

#include "engine/input/input.h"
#include "engine/loop.h"

namespace playtest {

void Driver::boot() {
    if (!first_scene_.empty()) load_scene(std::string(first_scene_));
}

void Driver::load_scene(const std::string& name) {
    first_scene_.clear();
    Scene::load(name);
    step();
}

void Driver::step() {
    boot();
    step_frame(frame_seconds);
    if (!Log::faults().empty()) throw Failure("fault: " + Log::faults().front());
}

bool Driver::run(double seconds, const std::function<bool()>& done, const std::function<void()>& act) {
    boot();
    for (int frames = round_to_int(seconds / frame_seconds); !(done && done()); --frames) {
        if (frames <= 0) return false;
        const double began = bench::now_ms(), main_began = bench::processor_ms(CLOCK_THREAD_CPUTIME_ID);
        if (act) act();
        step();
        last_frame_ = {bench::now_ms() - began, bench::processor_ms(CLOCK_THREAD_CPUTIME_ID) - main_began};
    }
    return true;
}

void Driver::tap(Vec2 pixel) {
    Input::finger_down(0, pixel);
    Input::finger_up(0);
    step();
    step();
}

Window& Driver::window(Window::Mode mode) {
    if (!window_) window_ = std::make_unique<Window>("Vorn", mode);
    return *window_;
}

}  // namespace playtest
