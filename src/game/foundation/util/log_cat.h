#pragma once

#include "game/prelude.h"

namespace vorn {

/// The debug log: silent unless a developer turns `_is_debug` on.
struct LogCat {
    static bool is_debug() { return _is_debug; }

    static void log(std::string_view message) {
        if (_is_debug) Log::info("{}", message);
    }
    static void log(std::string_view tag, std::string_view message) {
        if (_is_debug) Log::info("{}> {}", tag, message);
    }
    static void logError(std::string_view message) {
        if (_is_debug) Log::error("{}", message);
    }

private:
    static constexpr bool _is_debug = false;
};

}  // namespace vorn
