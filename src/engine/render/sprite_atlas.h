#pragma once

#include "engine/render/material.h"

namespace engine {

struct Sprite {
    static constexpr float pixels_per_unit = 100.f;

    const Image* image = nullptr;
    Vec4 uv;      // left, bottom, right, top
    Vec2 size;    // units
    Vec4 border;  // left, bottom, right, top, in units
    /// Where it can show anything, in shares of it from its lower left, anticlockwise; empty where that is all of it.
    std::vector<Vec2> outline;
};

/// Null for an unknown name. Sprites live for the whole run.
const Sprite* find_sprite(std::string_view name);

}  // namespace engine
