#pragma once

#include "game/prelude.h"

namespace vorn {

/// Decides when the player is asked to rate the game, and keeps the answer.
class Rating {
public:
    ENUM(State, Unknown = -2, None, Ok, No, Later);

    static constexpr std::string_view RATING_STATE = "[RATING]";

    /// Settings; empty unless they are set.
    static std::string rating_link();
    static std::string moreapps_url();

    /// Arms the prompt, unless the player has answered for good.
    static void CheckRating();
    /// Disarms the prompt, and tells whether to show it now.
    static bool IsNeedRating();
    static void recordState(State state);

private:
    static void load();

    static inline State _cur_state = State::Unknown;
    static inline bool _need_Rating_Pop = false;
};

}  // namespace vorn
