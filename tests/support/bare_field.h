#pragma once

#include "game/foundation/platform/env_info.h"
#include "game/stage/map/voxel_field.h"

namespace vorn {

/// Makes an empty square field about the origin the current one, without a stage around it.
inline Ref<VoxelField> make_bare_field(int cells) {
    const Ref<VoxelField> field = Object::create("field")->add<VoxelField>();
    field->map_grid_count = {cells, 1, cells};
    for (Ref<Object>* corner :
         {&field->map_pivot_lt, &field->map_pivot_rt, &field->map_pivot_lb, &field->map_pivot_rb}) {
        *corner = Object::create("corner");
    }
    field->object().add<EnvInfo>();
    VoxelFieldManager::SetCurrentFieldNow(field);
    for (int cell = 0; cell < cells * cells; ++cell) field->setMapRepresent(GMap::EMPTY, cell % cells, 0, cell / cells);
    return field;
}

}  // namespace vorn
