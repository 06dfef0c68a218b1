#include "game/effects/rings/spirals.h"

#include "engine/render/renderer.h"
#include "game/foundation/util/log_cat.h"
#include "game/foundation/util/string_util.h"

namespace vorn {

REGISTER_COMPONENT(Whirlwind)
REGISTER_COMPONENT(LineShape)
REGISTER_COMPONENT(CircleLine)
REGISTER_COMPONENT(WhirlwindLine)
REGISTER_COMPONENT(WhirlwindLine3D)

namespace {

/// Clockwise from the second axis.
Vec2 bearing(float degrees) { return {std::sin(degrees * to_radians), std::cos(degrees * to_radians)}; }

Vec3 raised(Vec2 ground, float height) { return {ground.x, height, ground.y}; }

}  // namespace

bool Whirlwind::begin() {
    if (life_time <= 0.f) return refuse_start("life_time: {}", life_time);
    start_passes(Ease::linear);
    return true;
}

void Whirlwind::apply(float factor) {
    const float angle = factor * static_cast<float>(num_of_rotations) * 360.f;
    const Vec3 point = raised(bearing(angle) * max_radius, max_height) * factor;
    object().set_local_position(point);
    if (!LogCat::is_debug()) return;
    LogCat::log(fmt::format("_cur_angle: {}, factor: {}: {}", angle, factor, vector_text(point)));
}

void LineShape::CreatePoints() const {
    const Ref<LineRenderer> line = object().get<LineRenderer>();
    if (!line) return Log::error("[NEED] 'LineRenderer' Component!");
    if (segments <= 0) return Log::error("[NEED] 'segments'! {}", segments);

    line->use_world_space = false;
    line->points.clear();
    for (int index = 0; index <= segments; ++index) {
        line->points.push_back(vertex(static_cast<float>(index) / static_cast<float>(segments)));
    }
}

Vec3 CircleLine::vertex(float along) const {
    constexpr float first_angle = 20.f;
    return {bearing(first_angle + along * 360.f) * Vec2(xradius, yradius), 0.f};
}

Vec3 WhirlwindLine::vertex(float along) const {
    return {bearing(along * static_cast<float>(num_of_rotations) * 360.f) * max_radius * growth(along), 0.f};
}

WhirlwindLine3D::WhirlwindLine3D() {
    segments = 80;
    max_radius = 50.f;
    num_of_rotations = 3;
}

Vec3 WhirlwindLine3D::vertex(float along) const {
    return raised(WhirlwindLine::vertex(along), max_height * growth(along));
}

}  // namespace vorn
