#include "game/effects/motion/move_straight.h"

#include "engine/render/renderer.h"
#include "game/effects/core/materials.h"
#include "game/foundation/util/math_util.h"

namespace vorn {

REGISTER_COMPONENT(LineTween)
REGISTER_COMPONENT(MoveStraight)
REGISTER_COMPONENT(MoveAccelStraight)
REGISTER_COMPONENT(Curve)
REGISTER_COMPONENT(MoveStraightEx2)

bool MoveStraight::begin() {
    if (!require_life_time()) return false;
    start_passes(Ease::linear);
    return !approximately(a_pos, b_pos) || finish_at_once();
}

bool MoveAccelStraight::begin() {
    if (approximately(a_pos, b_pos)) return false;
    if (!used_cur_pos) apply(0.f);
    const float share = glm::distance(object().local_position(), b_pos) / glm::distance(a_pos, b_pos);
    const int passes = boomerang && count >= 0 ? count : 1;
    return resume_passes(boomerang ? Ease::hump : Ease::forward, passes, share);
}

bool Curve::begin() {
    if (!require_life_time()) return false;
    start_passes(Ease::forward);
    return true;
}

void Curve::apply(float factor) {
    object().set_local_position(MathUtil::BezierQuadratic(a_pos, control_pos, b_pos, factor));
}

bool MoveStraightEx2::begin() {
    if (!used_cur_pos) object().set_local_position(a_pos);
    _dir = normalized(b_pos - object().local_position());
    if (_dir == Vec3()) return false;
    fade(progress());
    return true;
}

void MoveStraightEx2::advance(float seconds) {
    object().set_local_position(object().local_position() + _dir * seconds * speed);
    const float now = progress();
    if (now >= 1.f) {
        object().set_local_position(b_pos);
        Stop();
    }
    fade(now);
}

float MoveStraightEx2::progress() const {
    const float whole_way = length_squared(b_pos - a_pos);
    const float covered = length_squared(object().local_position() - a_pos);
    return covered >= whole_way ? 1.f : covered / whole_way;
}

void MoveStraightEx2::fade(float progress) const {
    const Ref<Renderer> renderer = object().get<Renderer>();
    switch (sub_state) {
        case SubState::None: break;
        case SubState::FadeIn: set_material_alpha(renderer, progress); break;
        case SubState::FadeOut: set_material_alpha(renderer, 1.f - progress); break;
        case SubState::PingPong: set_material_alpha(renderer, 2.f * std::min(progress, 1.f - progress)); break;
    }
}

}  // namespace vorn
