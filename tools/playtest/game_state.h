#pragma once

#include "game/prelude.h"

namespace vorn {
class Tutorial;
}

namespace playtest {

using namespace vorn;

/// The lesson that has begun and is not over, in a stage or in the lobby.
Ref<Tutorial> current_lesson();

/// The present value of a state key, or of the preference KEY for `pref:KEY`. Nothing for an unknown key.
std::optional<std::string> read_state(std::string_view key);

/// Folds this frame's play into the state's `play`, so that a difference that passes again is still seen.
void note_play_frame();

/// Every state key, as one line of JSON.
std::string state_json();
std::string prefs_json();
std::string json_text(std::string_view text);

/// The objects at and below `root`, or all of them, one to a line.
std::string describe_tree(Ref<Object> root);

}  // namespace playtest
