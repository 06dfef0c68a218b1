/*
 * Steps through the cells of a sprite sheet. begin checks the grid and derives the cell size, and
 * advance redraws only when a frame's time has run out. After the last pass it stops without
 * drawing, which leaves the last drawn cell on show.
 */
#include "game/effects/looks/texture_ani.h"

#include "engine/render/renderer.h"

namespace vorn {

REGISTER_COMPONENT(TextureAni)

bool TextureAni::begin() {
    if (num_u == 0 || num_v == 0) return refuse_start("Approximately '0'");
    const Vec2 cell = Vec2(1.f) / Vec2(num_u, num_v);
    if (approximately(cell.x, 0.f) || approximately(cell.y, 0.f)) return refuse_start("Approximately '0.0f'");
    // A step of no time would never reach the next frame.
    if (interval_time <= 0.f) return false;
    _mainTextureScale = cell;
    _cur = _cur_loop = 0;
    frame_time_.set(interval_time);
    return true;
}

void TextureAni::PlayStop() {
    Stop();
    set_enabled(false);
}

void TextureAni::advance(float seconds) {
    if (!frame_time_.run(seconds)) return;
    // Extending keeps the overshoot, so a slow frame skips cells: with -0.15 s left and 0.1 s a
    // cell, it steps twice.
    for (; frame_time_.left() <= 0.f; frame_time_.extend(interval_time)) {
        if (++_cur < total) continue;
        if (loop_time > 0 && ++_cur_loop >= loop_time) return PlayStop();
        _cur = 0;
    }
    draw_frame();
}

void TextureAni::draw_frame() const {
    const Ref<Renderer> renderer = object().get<Renderer>();
    // In a sheet of 4 columns and 2 rows, frame 6 is column 2, row 1, giving the offset (0.5,
    // -0.5).
    if (renderer) renderer->own_material().texture_offset = Vec2(_cur % num_u, -(_cur / num_u)) * _mainTextureScale;
}

}  // namespace vorn
