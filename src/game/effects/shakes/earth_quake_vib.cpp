/*
 * Splits a quake into equal segments and slides the offset from one random corner to the next.
 * setVib picks the first corner, and each run blends towards the present target, scales by the
 * ticker and leaves the result in apply_vec. When the ticker ends, the offset is zeroed.
 */
#include "game/effects/shakes/earth_quake_vib.h"

namespace vorn {

namespace {

bool coin_flip() { return ShowRng::integer(0, 2) == 0; }
float random_sign() { return coin_flip() ? 1.f : -1.f; }

}  // namespace

void EarthQuakeVib::setVib(float size, float seconds, int segments, bool use_y_axis) {
    // At least one segment, so the division below never meets zero.
    _total_vib_count = std::max(segments, 1);
    _cur_vib_count = 0;
    _is_use_y_axis = use_y_axis;
    _vib_scale = size;
    _vib_gap_tick = seconds / static_cast<float>(_total_vib_count);
    _ticker.setInfoAndStart(seconds, true);
    _act = ACT::VIB;
    apply_vec = _target_vec = {};
    begin_segment();
}

bool EarthQuakeVib::run(float seconds) {
    if (_act != ACT::VIB) return false;
    if (_ticker.runTick(seconds)) {
        _act = ACT::NONE;
        apply_vec = {};
        return false;
    }
    if (_run_gap_tick.run(seconds)) begin_segment();
    // left() shrinks over the segment, which moves the blend from _cur_vec to _target_vec.
    apply_vec = glm::mix(_target_vec, _cur_vec, _run_gap_tick.left() / _vib_gap_tick) * _ticker.sin_f;
    return true;
}

void EarthQuakeVib::begin_segment() {
    ++_cur_vib_count;
    _cur_vec = std::exchange(_target_vec, next_corner());
    _run_gap_tick.set(_vib_gap_tick);
}

Vec3 EarthQuakeVib::next_corner() const {
    Vec3 signs{random_sign(), _is_use_y_axis ? random_sign() : 0.f, random_sign()};
    if (_cur_vib_count == 1) return signs * _vib_scale;
    if (_cur_vib_count == _total_vib_count) return {};

    // Every segment moves over the ground.
    if (signs.x > 0.f && signs.z > 0.f) (coin_flip() ? signs.z : signs.x) = -1.f;
    // Only the signs change: (2, 0, 2) with signs (-1, 0, 1) becomes (-2, 0, 2).
    return _target_vec * signs;
}

}  // namespace vorn
