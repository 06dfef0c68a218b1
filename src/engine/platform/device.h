#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

/// In pixels, counted from the lower left. The size is fixed at launch.
struct Screen {
    static int width();
    static int height();
    static Vec2 size() { return {width(), height()}; }
    static Rect safe_area();

    static void set_size(int width, int height);

    /// The shortest and the longest side that a screen may have.
    static constexpr int smallest_side = 240, largest_side = 8192;
};

struct Device {
    enum class Language {
        english,
        korean,
        italian,
        french,
        german,
        portuguese,
        spanish,
        dutch,
        turkish,
        serbo_croatian,
        russian,
        japanese,
        chinese,
        chinese_simplified,
        chinese_traditional,
        unknown
    };

    /// From the environment, unless it was set.
    static Language language();
    static void set_language(Language language);

    /// A phone system's API level; on a desktop, one that passes every check.
    static int api_level();

    /// Opens an http or https address in the player's browser; anything else, the empty text too, is ignored.
    static void open_link(const std::string& address);
    static void allow_links(bool allowed);

    /// Asks the application to end after this frame.
    static void quit();
    /// Whether `quit` was called since the last time that this was asked.
    static bool take_quit_request();
};

}  // namespace engine
