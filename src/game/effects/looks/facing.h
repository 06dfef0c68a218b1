#pragma once

#include "game/prelude.h"

namespace vorn {

/// Points a local axis at a target.
class Billboard : public Component {
    COMPONENT(Billboard, Component)

    Ref<Object> look_target;  // the main camera when empty
    Vec3 forward = axis::forward;
    FIELDS(look_target, forward)

private:
    void on_update() override;
};

/// Lies parallel to a camera's picture.
class BillboardCameraFacing : public Component {
    COMPONENT(BillboardCameraFacing, Component)

    Ref<Camera> m_Camera;
    FIELDS(m_Camera)

private:
    void on_late_update() override;
};

/// Lies parallel to a camera's picture, with a choice of side and of what is up.
class BillboardDir : public Component {
    COMPONENT(BillboardDir, Component)

    ENUM(Axis, up, down, left, right, forward, back);

    Ref<Camera> referenceCamera;  // the main camera when empty
    bool reverseFace = false;     // looks away from the camera, as sprites and texts should
    Axis axis = Axis::up;
    FIELDS(referenceCamera, reverseFace, axis)

    /// Turns to the camera now, as it does after each frame's updates, for what measures the object before then.
    void face();

private:
    void on_late_update() override { face(); }
};

/// Turns toward a camera about the vertical only.
class LookAtCameraYonly : public Component {
    COMPONENT(LookAtCameraYonly, Component)

    Ref<Camera> cameraToLookAt;  // the main camera when empty
    FIELDS(cameraToLookAt)

private:
    void on_update() override;
};

/// An arrow that points over the ground at a place.
class PointTo3D : public Component {
    COMPONENT(PointTo3D, Component)

    float valid_distance = 1.f;  // nearer than this it keeps its heading
    Ref<Object> start_pivot;     // optional: the arrow stays on it
    Vec3 target_world_pos;
    FIELDS(valid_distance, start_pivot, target_world_pos)

private:
    void on_update() override;
};

/// The text of the aim marker.
class AutoTargetInfo : public Component {
    COMPONENT(AutoTargetInfo, Component)

    Ref<TextMesh> text_info;
    Ref<BillboardCameraFacing> billbaord_actor;
    FIELDS(text_info, billbaord_actor)

    void init(Ref<Camera> camera);
};

}  // namespace vorn
