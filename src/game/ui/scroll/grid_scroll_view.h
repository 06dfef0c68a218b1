#pragma once

#include "game/ui/scroll/scroll_list.h"

namespace vorn {

/// A grid of cards that one finger drags and flings between two limits. It does not hit-test the cards: the owner
/// does, for a release while `is_dragging` is false.
class GridScroller : public ScrollList {
    COMPONENT(GridScroller, ScrollList)

    bool is_no_scroll = false;
    bool mother_control = false;  // the owner calls `run`
    Vec2 grid_size;
    float move_to_target_velocity = 10.f;  // a slower fling stops at once
    float reduce_v = 4.f;                  // units a second, each second
    float no_drag_length = .01f;           // the longest tap, as a fraction of the screen
    Ref<Camera> _collider_cam;             // optional: a drag must begin in its viewport
    FIELDS(is_no_scroll, mother_control, grid_size, move_to_target_velocity, reduce_v, no_drag_length, _collider_cam)

    bool is_dragging() const { return _is_draged; }
    Ref<Camera> collider_cam() const { return _collider_cam; }
    void SetColliderCamera(Ref<Camera> camera) { _collider_cam = camera; }

    /// Forgets the entries, whose objects stay, and scrolls back.
    void resetAll();
    void addToTail(std::string tag, Ref<Object> card);
    bool CheckNeedToScrollOrNot() const;
    void run();

protected:
    virtual Vec3 cell_position(int index) const = 0;
    /// The lower and the upper limit, as offsets from the view's world position.
    virtual Vec2 limits() const = 0;
    /// What a drag too quick to time counts as.
    virtual float quick_drag_seconds() const = 0;
    void anchor_limits();
    void arrange() override;

private:
    void on_start() override;
    void on_update() override;
    void follow_finger(Vec2 position);
    void release_finger(Vec2 position);
    void slow_down();
    void dragRun(bool is_finger_down);
    void check_limits();
    /// The lowest and the highest world coordinate of the two ends; nothing when one is gone.
    std::optional<Vec2> extent() const;

    Ref<Object> _first, _last;
    Vec2 _world_limits;
    DragGauge _drag;
    bool _prv_pushed = false;
    bool _is_draged = false;
    float _velocity = 0.f;
    bool _init_completed = false;
};

/// Columns that fill upward and scroll sideways.
class GridScrollView : public GridScroller {
    COMPONENT(GridScrollView, GridScroller)

    static constexpr int LEFT = 0, RIGHT = 1;

    int height_count = 1;
    Vec2 screen_limited_width;
    FIELDS(height_count, screen_limited_width)

    void ChageLimitWidth(float left, float right);

protected:
    int scroll_axis() const override { return 0; }
    Vec3 cell_position(int index) const override;
    Vec2 limits() const override { return screen_limited_width; }
    float quick_drag_seconds() const override { return DragGauge::shortest_drag; }
};

/// Rows that fill to the right and scroll up and down.
class GridVerticalScrollView : public GridScroller {
    COMPONENT(GridVerticalScrollView, GridScroller)

    static constexpr int BOTTOM = 0, TOP = 1;

    int width_count = 1;
    Vec2 screen_limited_height;
    FIELDS(width_count, screen_limited_height)

    void ChageLimitHeight(float bottom, float top);
    bool destroyEtt(int index);

protected:
    int scroll_axis() const override { return 1; }
    Vec3 cell_position(int index) const override;
    Vec2 limits() const override { return screen_limited_height; }
    float quick_drag_seconds() const override { return 1.f; }
};

}  // namespace vorn
