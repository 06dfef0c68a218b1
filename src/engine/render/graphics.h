#pragma once

#include <string_view>

namespace engine {

struct Graphics {
    static constexpr int quality_levels = 4;

    /// 0 is the fastest, 3 the finest.
    static int quality();
    /// Clamped to the levels.
    static void set_quality(int level);
    static std::string_view quality_name(int level);
    /// Makes `set_quality` do nothing from now on.
    static void pin_quality(int level);

    /// In MiB. Software drawing reports little.
    static int memory_size();
    /// For the window alone, once it knows the driver.
    static void set_memory_size(int mebibytes);
};

}  // namespace engine
