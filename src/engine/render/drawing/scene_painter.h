#pragma once

#include <functional>

#include "engine/render/drawing/draw_list.h"

namespace engine {

/// Turns the scene as it stands into one draw list for each running camera. It changes nothing that the game can see.
class ScenePainter {
public:
    void paint(const std::function<void(const DrawList&)>& draw);

private:
    DrawList list_;
};

}  // namespace engine
