#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace engine {

/// The first running camera that draws the object's layer.
inline Ref<Camera> camera_showing(const Object& object) {
    for (const Ref<Camera> camera : Camera::all()) {
        if (camera->layers.contains(object.layer())) return camera;
    }
    return nullptr;
}

}  // namespace engine
