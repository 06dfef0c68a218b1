/*
 * Keeps the frame clock, which moves only when Time::advance is called, and a wall clock that
 * reads the system's time or, once simulated, follows the frame clock.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

constexpr float shortest_frame = 1e-5f;

float frame_seconds = 1.f / 60.f;
double seconds_since_start = 0.;
std::int64_t frame_count = 0;
int frame_rate = 60;
std::optional<double> simulated_start_ms;  // what the wall clock read when the frame clock read 0

}  // namespace

float Time::delta() { return frame_seconds; }
double Time::now() { return seconds_since_start; }
std::int64_t Time::frame() { return frame_count; }
int Time::target_frame_rate() { return frame_rate; }
void Time::set_target_frame_rate(int frames_per_second) { frame_rate = std::max(frames_per_second, 1); }

void Time::advance(float seconds) {
    // The comparison is false for NaN, which therefore counts as the shortest frame. The step
    // stays above zero, so the clock never stands still or runs back.
    frame_seconds = seconds > shortest_frame ? std::min(seconds, longest_frame) : shortest_frame;
    seconds_since_start += frame_seconds;
    ++frame_count;
}

double WallClock::now_ms() {
    if (simulated_start_ms) return *simulated_start_ms + seconds_since_start * 1000.;
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

LocalTime WallClock::local(double unix_ms) {
    constexpr double last_second = 253402300799.;  // of the year 9999
    // Clamping comes before the cast; NaN and times before 1970 read as its first second.
    const auto seconds =
        static_cast<std::time_t>(std::isnan(unix_ms) ? 0. : std::clamp(std::floor(unix_ms / 1000.), 0., last_second));
    std::tm parts{};
    (simulated_start_ms ? gmtime_r : localtime_r)(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_wday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

// With 10 seconds elapsed, simulating 50000 stores 40000, so now_ms() reads 50000 at once.
void WallClock::simulate(double unix_ms) { simulated_start_ms = unix_ms - seconds_since_start * 1000.; }

}  // namespace engine
