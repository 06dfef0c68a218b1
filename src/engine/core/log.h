#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A programming error that ends one life-cycle call, such as following an empty Ref.
struct Fault : std::logic_error {
    using std::logic_error::logic_error;
};

struct Log {
    enum class Level { info, warning, error };
    using Sink = std::function<void(Level, std::string_view)>;

    /// Nothing is formatted while the log is off.
    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::error, format, fmt::make_format_args(args...));
    }

    /// The game's switch.
    static void set_enabled(bool enabled);
    static bool is_enabled();
    /// Sends every line to `sink`, whatever the game's switch says.
    static void listen(Sink sink);
    static void listen_on_stderr();

    /// Prints each distinct fault once, even while the log is off.
    static void report_fault(const std::string& description);
    static const std::vector<std::string>& faults();
    static void clear_faults();

private:
    static void write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
