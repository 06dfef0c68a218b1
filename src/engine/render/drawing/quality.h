#pragma once

#include <array>

namespace engine {

/// What a quality level pays for.
struct QualitySettings {
    float world_resolution;  // share of the screen's width and height
    int samples;             // 0 for no multisampling
    int shadow_map_size;     // 0 leaves only the soft shade under things
    int shadow_taps;
    bool light_per_pixel;
    int light_map_size;
};

inline constexpr std::array<QualitySettings, 4> quality_settings{{
    {2.f / 3.f, 0, 0, 0, false, 256},
    {1.f, 0, 0, 0, true, 256},
    {1.f, 0, 1024, 1, true, 384},
    {1.f, 4, 1536, 2, true, 384},
}};

struct DrawStatistics {
    int draw_calls = 0;
    int triangles = 0;
};

}  // namespace engine
