#pragma once

#include <span>
#include <vector>

#include "engine/render/drawing/draw_list.h"

namespace engine {

class Atmosphere;
class Light;
class Renderer;

/// Turns the scene as it stands into one draw list for each running camera. It changes nothing that the game can see.
class ScenePainter {
public:
    /// In the cameras' order. The lists hold until the next call.
    std::span<const DrawList> paint();

private:
    std::vector<DrawList> lists_;  // one a camera, whose memory is kept from frame to frame
    // What the scene held when last painted, kept for their memory alone.
    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<Light>> lights_;
    std::vector<Ref<Atmosphere>> atmospheres_;
    /// The running renderers, in the order of the tree, with the layers that the cameras choose them by.
    struct Painted {
        const Renderer* renderer;
        int layer;
    };
    std::vector<Painted> painted_;
};

}  // namespace engine
