#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/drawing/resource_id.h"
#include "engine/render/voxel/voxel_quad.h"

namespace engine {

/// The faces of a voxel model, ready to be drawn any number of times.
struct VoxelMesh {
    VoxelMesh(std::vector<VoxelQuad> faces, const VoxelBox& box, float size_of_voxel)
        : quads(std::move(faces)),
          box(box),
          voxel_size(size_of_voxel),
          low(glm::vec3(box.low[0], box.low[1], box.low[2]) * size_of_voxel),
          high(glm::vec3(box.high[0], box.high[1], box.high[2]) * size_of_voxel) {}

    ResourceId id;
    std::vector<VoxelQuad> quads;
    VoxelBox box;
    float voxel_size;
    glm::vec3 low;  // the corners of its box, in the units of the object that shows it
    glm::vec3 high;
};

}  // namespace engine
