#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

struct Touch {
    enum class Phase { began, moved, still, ended, cancelled };

    int id = 0;  // never negative
    Phase phase = Phase::began;
    Vec2 position;  // pixels from the lower left
    Vec2 delta;     // since the last frame

    bool is_over() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

enum class Key { back, w, a, s, d, r, c, z, space, left_shift, up, down, left, right, mouse_left, mouse_right, count };

/// One snapshot a frame. A touch begins in one frame and ends in a later one, however quick it was.
struct Input {
    static std::span<const Touch> touches();

    static bool is_held(Key key);
    static bool was_pressed(Key key);
    static bool was_released(Key key);
    static Vec2 mouse_position();

    // ---- For the window, the playtest driver and tests. It shows from the next frame on. ----
    /// Fingers of a touch screen have the ids 0 to 9.
    static void finger_down(int id, Vec2 position);
    static void finger_move(int id, Vec2 position);
    /// Where the finger last was, unless told otherwise.
    static void finger_up(int id, std::optional<Vec2> position = std::nullopt);
    static void set_key(Key key, bool held);
    static void set_mouse_position(Vec2 position);
    /// Cancels every touch and releases every key.
    static void release_all();

    /// For the loop alone.
    static void begin_frame();
};

}  // namespace engine
