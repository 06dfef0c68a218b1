/*
 * Keeps drawing settings in variables shared by the whole program: a quality level that starts at
 * the finest and is clamped on each write, a pin that turns later `set_quality` calls into no-ops,
 * and a memory size stored as given.
 */
#include "engine/render/graphics.h"

namespace engine {
namespace {

int level_in_use = Graphics::quality_levels - 1;
bool pinned = false;
int memory = 4096;

int nearest_level(int level) { return std::clamp(level, 0, Graphics::quality_levels - 1); }

}  // namespace

int Graphics::quality() { return level_in_use; }

void Graphics::set_quality(int level) {
    if (!pinned) level_in_use = nearest_level(level);
}

std::string_view Graphics::quality_name(int level) {
    constexpr std::array<std::string_view, quality_levels> names{"Low", "Medium", "High", "Best"};
    return names[nearest_level(level)];
}

void Graphics::pin_quality(int level) {
    level_in_use = nearest_level(level);
    pinned = true;
}

int Graphics::memory_size() { return memory; }

void Graphics::set_memory_size(int mebibytes) { memory = mebibytes; }

}  // namespace engine
