/*
 * Turns objects toward cameras, objects or points on the ground, frame by frame. Where a camera
 * may be left empty, default_to_main supplies the main one and, for fields passed to it, stores it
 * there, so the choice holds for later frames. The components that copy a camera's rotation work
 * in the late update, after the camera has had its ordinary updates.
 */
#include "game/effects/looks/facing.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/effects/core/spin.h"

namespace vorn {

REGISTER_COMPONENT(Billboard)
REGISTER_COMPONENT(BillboardCameraFacing)
REGISTER_COMPONENT(BillboardDir)
REGISTER_COMPONENT(LookAtCameraYonly)
REGISTER_COMPONENT(PointTo3D)
REGISTER_COMPONENT(AutoTargetInfo)

namespace {

/// Fills an empty choice with the main camera; false when there is none either.
bool default_to_main(Ref<Camera>& camera) {
    if (!camera) camera = Camera::main();
    return static_cast<bool>(camera);
}

}  // namespace

void Billboard::on_update() {
    // With no main camera yet, the target stays empty and the search is repeated next frame.
    if (Ref<Camera> camera; !look_target && default_to_main(camera)) look_target = camera->object();
    if (look_target) face_point(object(), look_target->position(), forward);
}

void BillboardCameraFacing::on_late_update() {
    if (m_Camera) object().set_rotation(m_Camera->object().rotation());
}

void BillboardDir::face() {
    using namespace engine::axis;
    // The order must match the Axis enum, whose value serves as the index below.
    constexpr std::array directions{up, down, left, right, forward, back};
    if (!default_to_main(referenceCamera)) return;
    const Quat view = referenceCamera->object().rotation();
    object().set_rotation(look_rotation(view * (reverseFace ? forward : back), view * directions.at(to_int(axis))));
}

void LookAtCameraYonly::on_update() {
    if (!default_to_main(cameraToLookAt)) return;
    object().set_forward(flattened(cameraToLookAt->object().position() - object().position()));
}

void PointTo3D::on_update() {
    if (start_pivot) object().set_position(start_pivot->position());
    // Measured after the snap to the pivot and without height, so a target straight overhead has
    // length 0 and, at the default distance of 1, leaves the heading alone.
    const Vec3 way = flattened(target_world_pos - object().position());
    if (glm::length(way) >= valid_distance) object().set_forward(way);
}

void AutoTargetInfo::init(Ref<Camera> camera) {
    billbaord_actor->m_Camera = camera;
    billbaord_actor->set_enabled(true);
}

}  // namespace vorn
