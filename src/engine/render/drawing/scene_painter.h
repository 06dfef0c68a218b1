#pragma once

#include <span>
#include <vector>

#include "engine/render/drawing/draw_list.h"

namespace engine {

/// Turns the scene as it stands into one draw list for each running camera. It changes nothing that the game can see.
class ScenePainter {
public:
    /// In the cameras' order. The lists hold until the next call.
    std::span<const DrawList> paint();

private:
    std::vector<DrawList> lists_;  // one a camera, whose memory is kept from frame to frame
};

}  // namespace engine
