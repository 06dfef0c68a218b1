#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// The frame clock. It runs across scenes and knows nothing of the game's pause.
struct Time {
    static constexpr float fixed_step = 0.02f;
    static constexpr float longest_frame = 1.f / 3.f;

    /// Seconds of this frame: never 0, at most `longest_frame`.
    static float delta();
    /// Seconds since the start, at the beginning of this frame.
    static double now();
    static std::int64_t frame();

    static int target_frame_rate();
    static void set_target_frame_rate(int frames_per_second);

    /// For the loop alone.
    static void advance(float seconds);
};

struct LocalTime {
    int year = 1970, month = 1, day = 1;
    int weekday = 4;  // 0 is Sunday
    int hour = 0, minute = 0, second = 0;
};

struct WallClock {
    /// Milliseconds since the Unix epoch.
    static double now_ms();
    /// In the player's time zone; in UTC while the clock is simulated.
    static LocalTime local(double unix_ms);

    /// From now on the clock reads `unix_ms` and advances with the frames.
    static void simulate(double unix_ms);
};

}  // namespace engine
