/*
 * Draws a picture larger than it is by cutting it into nine cells, of which the corners keep their
 * size. calculateUV finds the inner texture lines, GetFromChangeSize settles the drawn size and
 * pivot, and CreateMeshInRunningTime joins both into a grid of four by four lines.
 */
#include "game/foundation/sprites/stretch_plane.h"

#include "engine/render/material.h"

namespace vorn {

REGISTER_COMPONENT(StretchPlane)

namespace {

float stretched_pivot(float pivot, float extent, float new_extent) {
    if (pivot <= 0.f) return pivot;
    return pivot > extent ? new_extent + pivot : new_extent / extent * pivot;
}

}  // namespace

void StretchPlane::calculateUV() {
    NormalPlane::calculateUV();
    if (!texture) return;
    const Vec2 unit = pixel_type ? Vec2(texture->width, texture->height) : Vec2(1.f);
    // inner_size runs left, top, right, bottom, but uv_rect runs left, lower, right, upper, hence
    // the crossed indices. A left border of 8 on a texture 128 wide moves the left line by .0625.
    gl_inner_tv = uv_rect() + Vec4(inner_size[LEFT] / unit.x, inner_size[BOTTOM] / unit.y, -inner_size[RIGHT] / unit.x,
                                   -inner_size[TOP] / unit.y);
}

void StretchPlane::GetFromChangeSize(Vec2& drawn_size, Vec2& drawn_pivot) {
    drawn_size = size;
    drawn_pivot = pivot;
    if (stretch_size == size) return;
    // Never smaller than the picture: a stretch of (100, 10) on a size of (64, 32) gives (100,
    // 32), and a pivot of (32, 16) moves to (50, 16).
    drawn_size = stretch_size = glm::max(stretch_size, size);
    for (const int side : {X, Y}) drawn_pivot[side] = stretched_pivot(pivot[side], size[side], drawn_size[side]);
}

void StretchPlane::CreateMeshInRunningTime() {
    GetFromChangeSize(_new_size, _new_pivot);
    const float left = -_new_pivot.x, right = _new_size.x - _new_pivot.x;
    const float top = _new_pivot.y, bottom = _new_pivot.y - _new_size.y;
    const Vec4 outer = uv_rect(), inner = gl_inner_tv;
    // With a width of 100, the pivot at 50 and borders of 8, the columns stand at -50, -42, 42 and
    // 50.
    const std::array<GridLine, 4> columns{
        {{left, outer.x}, {left + inner_size[LEFT], inner.x}, {right - inner_size[RIGHT], inner.z}, {right, outer.z}}};
    const std::array<GridLine, 4> rows{
        {{top, outer.w}, {top - inner_size[TOP], inner.w}, {bottom + inner_size[BOTTOM], inner.y}, {bottom, outer.y}}};
    build_grid(columns, rows);
}

}  // namespace vorn
