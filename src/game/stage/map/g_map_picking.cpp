/*
 * Turns a finger or screen point into a cell by casting a ray from the camera onto a floor
 * collider. initCam has to run first, as castAt uses its camera and ray length. getInput and
 * CheckInput_WithoutCoordConverter store the cell in _input_info through pickCell, whereas the
 * searchMapIdxInScreen pair only return it.
 */
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "game/foundation/input/w_input.h"
#include "game/stage/map/g_map.h"

namespace vorn {

void GMap::initCam(Ref<Camera> camera) {
    _collider_cam = camera;
    if (camera) _target_z = camera->far_clip - camera->near_clip;
    if (!_collider) _collider = object().get<BoxCollider>();
}

std::optional<Vec3> GMap::castAt(Vec2 screen_point, Ref<BoxCollider> floor) {
    const auto hit = floor->raycast(_collider_cam->screen_ray(screen_point), _target_z);
    if (!hit) return std::nullopt;
    // Kept from the last ray that hit; a miss leaves the older distance in place.
    _hit_distance = hit->distance;
    return hit->point;
}

void GMap::pickCell(Vec3i index) {
    _input_info.idx = index;
    _input_info.cur_gtile = getGTile(index.x, 0, index.z);
    // Outside the grid this is -1, the same number as EMPTY, so test cur_gtile to tell the two
    // apart.
    _input_info.represented_id = _input_info.cur_gtile ? getMapRepresentId(index.x, 0, index.z) : -1;
}

bool GMap::isPushed() {
    return WInput::instance()->first_state() == WInput::INPUT_ST::PUSHED &&
           castAt(WInput::instance()->first_cur_pos(), _collider);
}

bool GMap::isPoped() {
    return WInput::instance()->first_state() == WInput::INPUT_ST::POPED &&
           castAt(WInput::instance()->first_cur_pos(), _collider);
}

bool GMap::getInput() {
    const WInput::INPUT_ST finger = WInput::instance()->first_state();
    // Clears the last pick but keeps its idx. If the ray then misses, st still shows the finger's
    // state although the result is false.
    _input_info.setIDLE();
    if (finger != WInput::INPUT_ST::PUSHED && finger != WInput::INPUT_ST::POPED) return false;
    _input_info.st = finger == WInput::INPUT_ST::PUSHED ? InputInfo::ST::PUSHED : InputInfo::ST::POPED;
    const auto point = castAt(WInput::instance()->first_cur_pos(), _collider);
    if (point) pickCell(getIndexByWorldXZCoord(point->x, point->y, point->z));
    return point.has_value();
}

bool GMap::CheckInput_WithoutCoordConverter() {
    const auto point = castAt(WInput::instance()->first_cur_pos(), _collider);
    if (!point) return false;
    Vec3i cell{0};
    getIndexByWorldXZCoord(point->x, point->y, point->z, cell.x, cell.z);
    pickCell(cell);
    return true;
}

std::optional<Vec3i> GMap::searchMapIdxInScreen(float nx, float ny) { return cellInScreen({nx, ny}, _collider); }

std::optional<Vec3i> GMap::searchMapIdxInScreen(float nx, float ny, float scale_up) {
    if (!_increased_box_collider) {
        // Shares the floor's centre, so a scale_up above 1 catches points past the grid's edge,
        // and the index returned may lie outside it.
        _increased_box_collider = object().add<BoxCollider>();
        _increased_box_collider->center = _collider->center;
        _increased_box_collider->size = _collider->size * scale_up;
    }
    return cellInScreen({nx, ny}, _increased_box_collider);
}

std::optional<Vec3i> GMap::cellInScreen(Vec2 screen_fraction, Ref<BoxCollider> floor) {
    const auto point = castAt(Screen::size() * screen_fraction, floor);
    if (!point) return std::nullopt;
    return getIndexByWorldXZCoord(point->x, point->y, point->z);
}

}  // namespace vorn
