#pragma once

#include "game/prelude.h"

namespace vorn {

/// Lets one finger drag an orthographic camera over a floor, so that the floor stays under the finger. The camera
/// hangs below this object. Its owner calls `Run` once a frame.
class CameraWalker : public Component {
    COMPONENT(CameraWalker, Component)

    Ref<Collider> full_collider;  // optional: a drag must start on it
    Ref<Camera> stage_cam;
    float min_orthographicSize = 2.f;
    float max_orthographicSize = 10.f;
    Ref<Collider> floor_collider_to_move;  // optional: the home pivot's box
    float no_drag_length = .01f;           // the longest tap, as a fraction of the screen
    FIELDS(full_collider, stage_cam, min_orthographicSize, max_orthographicSize, floor_collider_to_move, no_drag_length,
           _collider_cam)

    /// Takes the present view as home, about that pivot.
    void SetFist(Ref<Object> standard_pivot);
    void DoReset() { _is_draged = _prv_pushed = false; }
    void Run();
    bool is_dragging() const { return _is_draged; }

    virtual void ToHome();
    /// Home, but keeping the turn.
    virtual void ToCenter();
    bool IsCenter() const;
    virtual void RotateQuater() { Rotate(90.f); }
    virtual void Rotate(float degrees);
    virtual void ScaleUp(float size);
    virtual void ScaleDown(float size);
    bool IsEnableToScaleUp() const;
    bool IsEnableToScaleDown() const;
    /// At the walker's own height. False when it is there already.
    virtual bool ToTarget(Vec3 target_world_center);

    bool CheckColliderEnable();
    Ref<Camera> getColliderCamera(int layer);
    std::optional<Vec3> RaycastOnStage(const Ray& ray, float max_distance) const;

protected:
    virtual bool moveNow();

private:
    std::optional<Vec3> floor_under_finger() const;
    void begin_drag();
    void continue_drag();
    void end_drag();

    Ref<Object> _standard_pivot;
    float _org_orthographicSize = 0.f;
    Vec3 _cur_coord, _prv_coord;
    Vec2 _start_input;
    bool _is_draged = false;
    bool _prv_pushed = false;
    Ref<Camera> _collider_cam;  // when empty, the first that sees the drag collider's layer
};

}  // namespace vorn
