#pragma once

#include <CLI/App.hpp>
#include <optional>
#include <string>

namespace vorn {

inline constexpr const char* first_scene = "title";

/// What the game and the playtest driver start from.
struct LaunchOptions {
    std::string data_dir;
    std::string cloud_dir;
    std::string size = "1480x720";
    std::string language;  // empty: the environment's
    bool log = false;

    void declare(CLI::App& command_line);
    /// Sets the screen, the language and the log, and opens the store and the services. Throws std::runtime_error with
    /// one line for the player when the store cannot be had.
    void open_back_ends() const;
};

/// The exit status when the program is done already: after a bad option, --help or --version.
std::optional<int> parse_command_line(CLI::App& command_line, int argument_count, char** arguments);

}  // namespace vorn
