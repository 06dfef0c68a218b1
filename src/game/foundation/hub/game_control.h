#pragma once

#include "game/prelude.h"

namespace vorn {

/// The few facts that every part of the game shares.
struct GameControl {
    ENUM(Where, Unknown = -1, Top, TopDungeon, InGame, StartView);

    static inline Where Where_am_i = Where::Unknown;
    /// A stage's seconds of this frame: the frame time, cut to QvDef::LOWEST_FRAME_TICK.
    static inline float frame_tick = 0.f;
    /// Enemies, generators, towers and traps stand still while it is set.
    static inline bool pause_in_game = true;
    /// The part of the mission's time limit that has passed, 0 to 1.
    static inline float pass_time_normalize = 0.f;

    static bool is_in_stage() { return Where_am_i == Where::InGame; }
    static bool is_in_lobby() { return Where_am_i == Where::Top; }
};

}  // namespace vorn
