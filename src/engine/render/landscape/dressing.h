#pragma once

#include "engine/core/random.h"
#include "engine/render/landscape/terrain.h"

namespace engine {

struct PlacedProp {
    const Prop* prop = nullptr;
    const Mesh* mesh = nullptr;  // null for a bare lamp
    Mat4 matrix{1.f};            // in the terrain's space
    bool lies_flat = false;      // litter so low that it is part of the ground's picture
};

/// One copy of `prop`, looking along `yaw` give or take its own turn.
PlacedProp place_prop(const Prop& prop, Vec2 point, float yaw, RandomStream& random);

/// The walls, props and litter of one cell: always the same ones. `lean` is how far over the ground a thing seems to
/// reach for each unit of its height, from where the camera stands; nothing is placed that would hide open ground so.
std::vector<PlacedProp> dress_cell(const Terrain& terrain, Vec2i cell, Vec2 lean);

}  // namespace engine
