/*
 * Sends each log line to the listener if one is set, otherwise to stderr while the game's switch
 * is on. Faults go another way: straight to stderr and into a list that stays until it is cleared.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

bool game_wants_log = true;
Log::Sink listener;
std::vector<std::string> reported_faults;

void print(Log::Level level, std::string_view line) {
    const char* label = level == Log::Level::error ? "error" : level == Log::Level::warning ? "warning" : "info";
    // The view need not end in a null character, so its length goes along as the precision.
    std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log::set_enabled(bool enabled) { game_wants_log = enabled; }
bool Log::is_enabled() { return game_wants_log || listener; }
// An empty sink removes the listener, and the game's switch decides again.
void Log::listen(Sink sink) { listener = std::move(sink); }
void Log::listen_on_stderr() { listen(print); }

void Log::write(Level level, fmt::string_view format, fmt::format_args args) {
    if (listener) {
        listener(level, fmt::vformat(format, args));
    } else if (game_wants_log) {
        print(level, fmt::vformat(format, args));
    }
}

void Log::report_fault(const std::string& description) {
    if (std::ranges::find(reported_faults, description) != reported_faults.end()) return;
    reported_faults.push_back(description);
    std::fprintf(stderr, "fault: %s\n", description.c_str());
}

const std::vector<std::string>& Log::faults() { return reported_faults; }
void Log::clear_faults() { reported_faults.clear(); }

}  // namespace engine
