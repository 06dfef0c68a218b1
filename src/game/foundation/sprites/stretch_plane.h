#pragma once

#include "game/foundation/sprites/normal_plane.h"

namespace vorn {

/// A quad that grows beyond its picture without stretching its borders.
class StretchPlane : public NormalPlane {
    COMPONENT(StretchPlane, NormalPlane)

    Vec4 inner_size;  // the borders: left, top, right, bottom
    Vec2 stretch_size{1.f};
    FIELDS(inner_size, stretch_size)

    void calculateUV() override;
    void CreateMeshInRunningTime() override;
    void GetFromChangeSize(Vec2& drawn_size, Vec2& drawn_pivot);
    Vec2 new_size() const { return _new_size; }
    Vec2 new_pivot() const { return _new_pivot; }

private:
    Vec4 gl_inner_tv;
    Vec2 _new_size;
    Vec2 _new_pivot;
};

}  // namespace vorn
