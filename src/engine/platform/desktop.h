#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/window.h"

namespace engine {

/// Runs the loop in a window, in real time, until the player or the game asks to quit.
void run_in_window(Window& window);

/// The folder of that name in the user's XDG data folder. Throws std::runtime_error when there is none.
std::filesystem::path user_data_folder(std::string_view application);

/// Says why the game cannot start, or why it stopped, in a box on the screen, for a player who started it from the
/// desktop and sees no terminal; waits until it is closed. Nothing happens without a display. For the end of the
/// process only: from then on SIGTERM, SIGINT and SIGHUP close the box and end the process, as they would without a
/// handler.
void show_refusal(std::string_view title, std::string_view message);

/// "1280x720", when it is a size that the screen can have.
std::optional<Vec2i> parse_screen_size(std::string_view text);

}  // namespace engine
