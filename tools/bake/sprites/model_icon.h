#pragma once

#include "bake/sprites/picture.h"
#include "engine/render/formats/model_file.h"

namespace bake {

/// A lit and outlined view of the model that fills the requested size. Needs no GL.
SpritePicture render_icon(const engine::formats::BakedModel& model, const engine::formats::IconRequest& request);

}  // namespace bake
