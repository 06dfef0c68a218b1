/*
 * Moves a camera over a floor by dragging, turns and zooms it, and brings it back to a stored home
 * view. Each frame Run reads the first finger's state and starts, continues or ends a drag. A drag
 * compares the floor points under the finger and shifts this object, which carries the camera
 * along as its child. SetFist must come first, as it records the home pivot and zoom that ToHome,
 * ToCenter and IsCenter rely on.
 */
#include "game/foundation/input/camera_walker.h"

#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/util/etc_util.h"

namespace vorn {

REGISTER_COMPONENT(CameraWalker)

namespace {

Vec2 finger_position() { return WInput::instance()->first_cur_pos(); }

}  // namespace

void CameraWalker::SetFist(Ref<Object> standard_pivot) {
    _standard_pivot = standard_pivot;
    // Read before ToHome, which writes this value back to the camera.
    _org_orthographicSize = stage_cam->orthographic_size;
    // Detached while this object moves to the pivot, so that the move does not carry the camera
    // along.
    stage_cam->object().set_parent(nullptr);
    ToHome();
    stage_cam->object().set_parent(object());
    if (!floor_collider_to_move && standard_pivot) floor_collider_to_move = standard_pivot->get<BoxCollider>();
}

void CameraWalker::Run() {
    switch (WInput::instance()->first_state()) {
        case WInput::INPUT_ST::NONE: return DoReset();
        case WInput::INPUT_ST::POPED: return end_drag();
        // exchange returns the former flag, so the first pressed frame begins and later ones
        // continue. A press that starts off the collider does not become a drag by sliding onto
        // it.
        default: return std::exchange(_prv_pushed, true) ? continue_drag() : begin_drag();
    }
}

void CameraWalker::begin_drag() {
    const auto floor = CheckColliderEnable() ? floor_under_finger() : std::nullopt;
    if (!floor) return;
    _start_input = finger_position();
    _prv_coord = _cur_coord = *floor;
    _is_draged = true;
}

void CameraWalker::continue_drag() {
    const auto floor = _is_draged ? floor_under_finger() : std::nullopt;
    // When the ray misses the floor, the frame is skipped and the last floor point is kept.
    if (!floor) return;
    _prv_coord = std::exchange(_cur_coord, *floor);
    moveNow();
}

void CameraWalker::end_drag() {
    const Vec2 travel = glm::abs(finger_position() - _start_input) / Screen::size();
    // Clears the flag for a tap at once: 10 pixels on a 1000 pixel wide screen are 0.01, within
    // the default limit. After a longer drag, is_dragging stays true until Run next sees no
    // finger.
    if (std::max(travel.x, travel.y) <= no_drag_length) _is_draged = false;
}

bool CameraWalker::moveNow() {
    // Opposite to the finger: from floor x = 2 to x = 3, the walker moves by -1, which puts x = 2
    // back under the finger.
    const Vec3 move = _prv_coord - _cur_coord;
    if (length_squared(move) <= 1e-6f) return false;
    object().translate(move, Space::world);
    // The camera has moved, so the finger now covers another floor point. Had x = 3 been kept, a
    // resting finger would read 2 in the next frame and push the walker back by 1.
    _cur_coord = floor_under_finger().value_or(_cur_coord);
    return true;
}

std::optional<Vec3> CameraWalker::floor_under_finger() const {
    return RaycastOnStage(stage_cam->screen_ray(finger_position()), ray_length(stage_cam));
}

std::optional<Vec3> CameraWalker::RaycastOnStage(const Ray& ray, float max_distance) const {
    const auto hit = floor_collider_to_move ? floor_collider_to_move->raycast(ray, max_distance) : std::nullopt;
    return hit ? std::optional(hit->point) : std::nullopt;
}

void CameraWalker::ToHome() {
    ToCenter();
    if (_standard_pivot) object().set_local_rotation(_standard_pivot->rotation());
}

void CameraWalker::ToCenter() {
    DoReset();
    stage_cam->orthographic_size = _org_orthographicSize;
    if (!_standard_pivot) return;
    object().set_local_position(_standard_pivot->position());
    object().set_local_scale(_standard_pivot->world_scale());
}

bool CameraWalker::IsCenter() const {
    // An exact comparison works, since ToCenter restores this very value. The turn is left out,
    // just as ToCenter leaves it alone.
    if (stage_cam->orthographic_size != _org_orthographicSize) return false;
    return !_standard_pivot || (approximately(object().local_position(), _standard_pivot->position()) &&
                                approximately(object().local_scale(), _standard_pivot->world_scale()));
}

void CameraWalker::Rotate(float degrees) {
    DoReset();
    object().rotate(axis::up, degrees);
}

void CameraWalker::ScaleUp(float size) {
    DoReset();
    // A smaller orthographic size shows less of the stage, which enlarges it. From 2.5, a step of
    // 1 stops at the default minimum of 2.
    stage_cam->orthographic_size = std::max(stage_cam->orthographic_size - size, min_orthographicSize);
}

void CameraWalker::ScaleDown(float size) {
    DoReset();
    stage_cam->orthographic_size = std::min(stage_cam->orthographic_size + size, max_orthographicSize);
}

bool CameraWalker::IsEnableToScaleUp() const { return stage_cam->orthographic_size > min_orthographicSize; }
bool CameraWalker::IsEnableToScaleDown() const { return stage_cam->orthographic_size < max_orthographicSize; }

bool CameraWalker::ToTarget(Vec3 target_world_center) {
    target_world_center.y = object().position().y;
    if (approximately(object().position(), target_world_center)) return false;
    object().set_position(target_world_center);
    return true;
}

bool CameraWalker::CheckColliderEnable() {
    if (!full_collider) return true;
    if (const Ref<Camera> camera = getColliderCamera(full_collider->object().layer())) {
        return screen_hit(camera, full_collider, finger_position()).has_value();
    }
    Log::error("[STRANGE] Check this object layer <{}", full_collider->object().name());
    // Without a camera the start area cannot be tested, so the drag is allowed, as it is without a
    // collider.
    return true;
}

Ref<Camera> CameraWalker::getColliderCamera(int layer) {
    // The camera found first is kept, and later calls do not compare its layer.
    if (!_collider_cam) _collider_cam = EtcUtil::GetEnableCamera(layer);
    if (!_collider_cam) Log::error("[CHECK THIS] Ther is not any active camera with layer <{}", layer);
    return _collider_cam;
}

}  // namespace vorn
